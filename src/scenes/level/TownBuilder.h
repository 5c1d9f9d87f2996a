#pragma once

#include <array>
#include <memory>

#include "engine/object/Ref.h"

namespace engine {
class Camera;
class Light;
class Material;
class Scene;
}  // namespace engine

namespace scenes {

// What the town scene is lit and seen with.
struct TownParts {
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Light> sun;
    // The greens of the block, which a level's look may retint (season, time of day).
    std::shared_ptr<engine::Material> ground, lawn, lawnStripe, hedge, hill;
    std::array<std::shared_ptr<engine::Material>, 3> leaves;
};

// Builds the town block that every level plays in, once per scene: lawns, two streets with
// pavements and markings, picket fences and hedges that close the block (with the invisible
// walls runners cannot pass where the streets leave it), trees, lamp posts, benches, bins and
// mailboxes, rolling hills and a ring of trees beyond, under a warm sun, a gradient sky and a
// light haze that hides the world's edge. The camera is placed by the game scene.
class TownBuilder {
public:
    static TownParts Build(engine::Scene& scene);
};

}  // namespace scenes
