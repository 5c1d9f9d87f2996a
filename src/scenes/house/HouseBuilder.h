#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Prefab.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "scenes/house/HouseShapes.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

namespace scenes {

// Paint and fill of a house's three parts. A fill is the house shader's "_Cutoff": the part is
// painted in its colour from its bottom up to that height (0..1 of the part), over primer
// above it; -0.01 shows only primer, 1.01 the whole part painted.
struct HouseStyle {
    HouseShape shape = HouseShape::Cottage;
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
    // Where the marker floats, over the roof's ridge.
    engine::Vector3 markerPoint;
};

// Builds houses: the wall block, a door on the front, a gabled roof whose gable faces the
// camera, and the shape's dressing from kHouseShapes (windows, a chimney, a trim band, an
// awning), and a contact shadow. Templates add the
// house's behaviour: its HouseManager, the floating percentage marker, the paint splatter
// and the "House-Collider" child runners paint against. One builder keeps one set of meshes,
// so every house it builds shares them and draws in the same instanced calls.
class HouseBuilder {
public:
    // Part names.
    static constexpr const char* kWall = "Wall";
    static constexpr const char* kDoor = "Door";
    static constexpr const char* kRoof = "Roof";
    static constexpr const char* kCollider = "House-Collider";
    // The layer of a house's collider (a user layer of the town's own).
    static constexpr int kColliderLayer = 8;
    // How far the collider stands in front of the wall, metres: a runner braced at the
    // painting spot (its 0.4 m capsule 0.45 m from the player's wall) sinks 1 cm into it, so
    // its contact holds for as long as it paints (a contact parts beyond 2 cm).
    static constexpr float kColliderReach = 0.06f;

    HouseBuilder();

    // Adds the parts as children of `root`.
    HouseParts Build(engine::GameObject& root, const HouseStyle& style = {}) const;

    // The measures of a shape (its row of kHouseShapes).
    static HouseSize Size(HouseShape shape) { return HouseShapeOf(shape).size; }

    // The house template of a shape: the parts in primer (their colours are set when a level
    // builds the house) and the house's behaviour. The template keeps its own builder.
    static engine::Prefab Template(HouseShape shape);

    // A house-part material: `paint` filled up to `fill`, over the primer colour.
    static std::shared_ptr<engine::Material> PartMaterial(engine::Color paint, float fill);

private:
    std::shared_ptr<engine::Mesh> box_, prism_, pane_;
};

}  // namespace scenes
