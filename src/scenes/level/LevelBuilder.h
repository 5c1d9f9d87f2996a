#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "scenes/car/CarBuilder.h"
#include "scenes/house/HouseBuilder.h"

namespace engine {
class Camera;
class GameObject;
class Scene;
}  // namespace engine

namespace scenes {

// A house and where it stands.
struct HousePlacement {
    engine::Vector3 position;
    HouseStyle style;
};

// A bucket and where it stands.
struct BucketPlacement {
    engine::Vector3 position;
    engine::Color paint;
};

// A car and where it stands on the road.
struct CarPlacement {
    engine::Vector3 position;
    CarStyle style;
};

// The scene-editor values of a town block: camera, sun, ground, road and what stands on them.
struct LevelDef {
    engine::Vector3 cameraPosition{0, 11, -12};
    engine::Vector3 cameraEuler{42, 0, 0};
    float cameraFov = 55;
    engine::Color sky = engine::Color(0.53f, 0.76f, 0.92f);
    engine::Vector3 sunEuler{50, -30, 0};
    engine::Vector2 groundSize{40, 40};
    engine::Color groundColor = engine::Color(0.55f, 0.75f, 0.45f);
    // The road runs along x at this z.
    float roadZ = -3;
    float roadWidth = 2.6f;
    engine::Color roadColor = engine::Color(0.35f, 0.35f, 0.38f);
    std::vector<HousePlacement> houses;
    std::vector<BucketPlacement> buckets;
    std::vector<CarPlacement> cars;
};

// What a built block is made of, in the order of its definition.
struct LevelParts {
    engine::Ref<engine::Camera> camera;
    std::vector<engine::Ref<engine::GameObject>> houseRoots;
    std::vector<HouseParts> houses;
    std::vector<engine::Ref<engine::GameObject>> buckets;
    std::vector<engine::Ref<engine::GameObject>> cars;
};

// Builds a town block into a scene from its definition; the house, car and bucket builders
// make what stands on it.
class LevelBuilder {
public:
    // Builds every object of `def` at the scene's root.
    static LevelParts Build(engine::Scene& scene, const LevelDef& def);
    // The block of the first levels: three houses in a row behind the road, two rows of
    // buckets in the three runners' colours and one car on the road.
    static LevelDef TownBlock(const engine::Color (&palette)[3]);
};

}  // namespace scenes
