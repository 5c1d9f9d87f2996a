#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

// The knocked-down body of a runner: a ragdoll copy that takes the runner's paint colour.
class RagdollManager : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> playerMesh, gunMesh;
    std::shared_ptr<engine::Material> playerMaterial, gunMaterial;

    // Takes the materials of the two renderers.
    void initRagdoll();
    // The gun shows the paint the runner carried.
    void Ragdoll_Color_Update(engine::Color color);
    void UpdateSprayContainerColor(engine::Color color);
    void UpdateRagdollColor(engine::Color color);
};
