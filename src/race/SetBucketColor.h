#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

// One paint bucket. Its object's tag says whose it is ("Player", "AI_0", "AI_1"); the runner
// that touches its trigger takes `bucketColor`, tags it "Untagged" and hides it.
class SetBucketColor : public engine::Component {
public:
    // The bucket's renderer (its own, else the first in its children) and that renderer's
    // material, looked up before the first frame.
    engine::Ref<engine::MeshRenderer> meshRenderer;
    std::shared_ptr<engine::Material> bucketColorMaterial;
    // The paint the bucket gives.
    engine::Color bucketColor = engine::Color::white();

    // Sets the paint and the material's "_Color".
    void SetColor(engine::Color color);
    void SetTagPlayer();
    void SettTagAI_0();
    void SettTagAI_1();

protected:
    void Start() override;
};
