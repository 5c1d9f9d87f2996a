#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {
class GameObject;
class Transform;
class MeshRenderer;
}  // namespace engine

namespace scenes {

// Colours of a composed character.
struct CharacterStyle {
    engine::Color bodyColor = engine::Color(0.25f, 0.55f, 0.95f);
    engine::Color skinColor = engine::Color(1.0f, 0.82f, 0.66f);
    engine::Color gunColor = engine::Color(0.9f, 0.9f, 0.9f);
    // The paint column inside the container.
    engine::Color paintColor = engine::Color(0.95f, 0.3f, 0.3f);
    // The container's see-through shell.
    engine::Color containerColor = engine::Color(0.9f, 0.95f, 1.0f, 0.35f);
    bool blobShadow = true;
};

// What a composed character is made of. The body parts (torso, arms, legs) share one
// material, so setting its "_Color" recolours the whole body.
struct CharacterParts {
    engine::Ref<engine::MeshRenderer> body;  // the torso; its material is bodyMaterial
    engine::Ref<engine::MeshRenderer> gun;
    engine::Ref<engine::MeshRenderer>
        paintColumn;  // on the node whose y scale shows the paint level
    engine::Ref<engine::Transform>
        paintLevel;  // that node: scale (1, 0, 1) is empty, (1, 1, 1) full
    std::shared_ptr<engine::Material> bodyMaterial;
    std::shared_ptr<engine::Material> gunMaterial;
    std::shared_ptr<engine::Material> paintMaterial;
};

// Composes a low-poly character (body, head, arms, legs, a spray gun in the right hand and
// a paint container on the back) under a root object, feet at the root, facing +z. The
// bones are named for Animator and CharacterPoses. One builder keeps one set of meshes,
// so every character it builds shares them and draws in the same instanced calls.
class CharacterBuilder {
public:
    // Bone names.
    static constexpr const char* kBody = "Body";
    static constexpr const char* kHead = "Head";
    static constexpr const char* kArmL = "ArmL";
    static constexpr const char* kArmR = "ArmR";
    static constexpr const char* kLegL = "LegL";
    static constexpr const char* kLegR = "LegR";
    static constexpr const char* kGun = "Gun";
    static constexpr const char* kContainer = "Container";
    static constexpr const char* kPaintColumn = "PaintColumn";

    CharacterBuilder();

    // Adds the character's parts as children of `root`.
    CharacterParts Build(engine::GameObject& root, const CharacterStyle& style = {}) const;

private:
    std::shared_ptr<engine::Mesh> torso_, head_, limb_, leg_, eye_, gunBody_, nozzle_, tank_,
        column_;
};

}  // namespace scenes
