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

// Paint and fill of a house's three parts. A fill is the house shader's "_Cutoff": the part is
// painted in its colour up to that height (0..1 of the part); below 0 shows it all painted,
// above 1 none of it.
struct HouseStyle {
    engine::Color wallColor = engine::Color(0.95f, 0.4f, 0.3f);
    float wallFill = -0.01f;
    engine::Color doorColor = engine::Color(0.55f, 0.33f, 0.2f);
    float doorFill = -0.01f;
    engine::Color roofColor = engine::Color(0.6f, 0.4f, 0.2f);
    float roofFill = 1.01f;
};

// What a built house is made of; each part has its own material so it fills on its own.
struct HouseParts {
    engine::Ref<engine::MeshRenderer> wall;
    engine::Ref<engine::MeshRenderer> door;
    engine::Ref<engine::MeshRenderer> roof;
    std::shared_ptr<engine::Material> wallMaterial;
    std::shared_ptr<engine::Material> doorMaterial;
    std::shared_ptr<engine::Material> roofMaterial;
};

// Builds a house (wall block, door on the -z face, prism roof) under a root object standing on
// the ground, 3 m wide and about 3.7 m high. One builder keeps one set of meshes, so every
// house it builds shares them and draws in the same instanced calls.
class HouseBuilder {
public:
    // Part names.
    static constexpr const char* kWall = "Wall";
    static constexpr const char* kDoor = "Door";
    static constexpr const char* kRoof = "Roof";

    HouseBuilder();

    // Adds the parts as children of `root`.
    HouseParts Build(engine::GameObject& root, const HouseStyle& style = {}) const;

    // A house-part material: `paint` filled up to `fill`.
    static std::shared_ptr<engine::Material> PartMaterial(engine::Color paint, float fill);

private:
    std::shared_ptr<engine::Mesh> box_, prism_;
};

}  // namespace scenes
