#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

namespace scenes {

// Colours of a car.
struct CarStyle {
    engine::Color paint = engine::Color(0.85f, 0.15f, 0.2f);
    engine::Color glass = engine::Color(0.7f, 0.85f, 1, 0.7f);
    engine::Color tyre = engine::Color(0.1f, 0.1f, 0.1f);
    bool blobShadow = true;
};

// How a car drives (see CarMovement): along its parent's x axis to posX in `time` seconds,
// after `delay`, then from -posX again, for ever.
struct CarDrive {
    float posX = 16;
    float time = 4;
    float delay = 0;
};

// What a built car is made of.
struct CarParts {
    engine::Ref<engine::MeshRenderer> body;
    std::shared_ptr<engine::Material> paintMaterial;
};

// Builds a small car (body, glass cabin, four wheels, bumpers and lights) under a root object
// on the road, 2.6 m long along x, its front at +x. One builder keeps one set of meshes shared by
// every car it builds.
class CarBuilder {
public:
    // The physics layer of a driving car's body (scene value): the level keeps knocked-down
    // bodies off it, so a car that has thrown a body never hits it again.
    static constexpr int kVehicleLayer = 9;

    CarBuilder();

    // Adds the parts as children of `root`.
    CarParts Build(engine::GameObject& root, const CarStyle& style = {}) const;
    // A car of the traffic: the parts, and a kinematic body with a collider, tagged
    // "Vehicles" so runners know it, driving as `drive` says. Its front faces its parent's +x.
    CarParts BuildVehicle(engine::GameObject& root, const CarStyle& style,
                          const CarDrive& drive) const;

private:
    std::shared_ptr<engine::Mesh> box_, wheel_;
};

}  // namespace scenes
