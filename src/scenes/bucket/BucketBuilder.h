#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {
class GameObject;
class MeshRenderer;
class SpriteRenderer;
class Transform;
}  // namespace engine

class SetBucketColor;

namespace scenes {

// What makes a bucket read as a pick-up: its pail bobs and turns, a soft glow of its paint
// lies on the ground under it, and the mark of its owner's team floats over it.
class BucketDressing : public engine::Component {
public:
    // Everything it does is a pure function of the time and the bucket's state, so a frame
    // drawn after undrawn ones shows the same as if every frame had been dressed.
    static constexpr bool kUpdateOnlyWhenDrawn = true;

    engine::Ref<SetBucketColor> bucket;
    engine::Ref<engine::Transform> pail;
    engine::Ref<engine::SpriteRenderer> mark;
    std::shared_ptr<engine::Material> glow;

protected:
    void Update() override;
};

// What a built bucket is made of.
struct BucketParts {
    // The pail's body; its material is the paint (shared with the paint's surface).
    engine::Ref<engine::MeshRenderer> body;
    engine::Ref<SetBucketColor> bucket;
};

// Builds a paint bucket under a root object on the ground: a trigger the runners touch, the
// bucket component, a pail with a rim, a handle and paint showing at its top, the glow and
// the team mark. One builder keeps one set of meshes shared by every bucket it builds.
class BucketBuilder {
public:
    BucketBuilder();

    // Adds the bucket to `root` in `paint`.
    BucketParts Build(engine::GameObject& root, engine::Color paint) const;

private:
    std::shared_ptr<engine::Mesh> body_, handle_, disc_;
    std::shared_ptr<engine::Material> metal_;
};

}  // namespace scenes
