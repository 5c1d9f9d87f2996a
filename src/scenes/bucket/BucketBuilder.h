#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "engine/render/Mesh.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

namespace scenes {

// Builds a paint bucket (a 0.5 m drum in its paint colour) under a root object on the ground.
// One builder keeps one mesh shared by every bucket it builds.
class BucketBuilder {
public:
    BucketBuilder();

    // Adds the bucket as a child of `root` and returns its renderer.
    engine::Ref<engine::MeshRenderer> Build(engine::GameObject& root, engine::Color paint) const;

private:
    std::shared_ptr<engine::Mesh> drum_;
};

}  // namespace scenes
