#include "scenes/level/LevelBuilder.h"

#include <algorithm>
#include <memory>
#include <span>

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "race/CollisionDetection.h"
#include "race/LevelController.h"
#include "race/SetBucketColor.h"
#include "scenes/bucket/BucketBuilder.h"
#include "scenes/car/CarBuilder.h"
#include "scenes/level/TownLayout.h"
#include "scenes/palette/TeamPalette.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::ShaderKind;
using engine::Vector3;
using MeshPtr = std::shared_ptr<engine::Mesh>;
using MaterialPtr = std::shared_ptr<Material>;
using L = TownLayout;

// Position and angles are relative to the parent, so a child of a turned node is turned along with
// it.
GameObject& Node(GameObject& parent, const std::string& name, Vector3 at,
                 Vector3 euler = Vector3::zero()) {
    GameObject& go = parent.scene().CreateGameObject(name, &parent.transform());
    go.transform().SetLocalPosition(at);
    go.transform().SetLocalEulerAngles(euler);
    return go;
}

// An obstacle of a layout variant: a look and a solid box of the same size.
struct ObstacleKit {
    MeshPtr box = engine::MeshFactory::Box();
    // The round meshes have a diameter of 1, and the cylinder and cone a height of 1, so the scale
    // given to Look reads directly as a size in units.
    MeshPtr cylinder = engine::MeshFactory::Cylinder(0.5f, 1, 14);
    MeshPtr cone = engine::MeshFactory::Cone(0.5f, 1, 12);
    MeshPtr sphere = engine::MeshFactory::Sphere(0.5f, 12, 8);
    MaterialPtr planter = Material::Create(ShaderKind::Lit, Color(0.74f, 0.52f, 0.38f));
    MaterialPtr shrub = Material::Create(ShaderKind::Lit, Color(0.3f, 0.58f, 0.3f));
    MaterialPtr crate = Material::Create(ShaderKind::Lit, Color(0.78f, 0.62f, 0.4f));
    MaterialPtr coneOrange = Material::Create(ShaderKind::Lit, Color(0.98f, 0.5f, 0.12f));
    MaterialPtr stone = Material::Create(ShaderKind::Lit, Color(0.76f, 0.76f, 0.74f));
    MaterialPtr water = Material::Create(ShaderKind::Lit, Color(0.45f, 0.7f, 0.9f));
    MaterialPtr hedge = Material::Create(ShaderKind::Lit, Color(0.26f, 0.52f, 0.28f));
    // The ground that some variant's obstacles cover, as x/z rectangles: no bucket stands there.
    std::vector<engine::Rect> footprints;
};

// Adds the invisible, solid half of an obstacle and notes the ground under it. The rectangle's y
// holds the world z, and its corner is the centre less half the size: a 1.3 wide planter at x -6
// starts at -6.65. Bucket spots are later used as positions local to the level root, so the two
// agree only while the root stands unturned and unscaled at the origin. The size is taken along
// the axes, so a turned parent would make the footprint wrong too.
void Solid(ObstacleKit& k, GameObject& parent, Vector3 center, Vector3 size) {
    GameObject& go = Node(parent, "Obstacle", center);
    const Vector3 at = go.transform().position();
    k.footprints.push_back(engine::Rect{at.x - size.x / 2, at.z - size.z / 2, size.x, size.z});
    go.AddComponent<engine::BoxCollider>(engine::BoxColliderDef{.size = size});
    go.AddComponent<CollisionDetection>();
}

// Adds only something to see; a piece made here blocks nothing unless Solid is called for it as
// well.
void Look(GameObject& parent, const char* name, Vector3 at, Vector3 scale, const MeshPtr& mesh,
          const MaterialPtr& m) {
    GameObject& go = Node(parent, name, at);
    go.transform().SetLocalScale(scale);
    go.AddComponent<engine::MeshRenderer>(mesh, m);
}

void Planter(GameObject& v, ObstacleKit& k, Vector3 at) {
    GameObject& planter = Node(v, "Planter", at);
    Look(planter, "Box", {0, 0.3f, 0}, {1.3f, 0.6f, 1.3f}, k.box, k.planter);
    Look(planter, "Shrub", {0, 0.85f, 0}, {1.1f, 0.8f, 1.1f}, k.sphere, k.shrub);
    // One box stands for both parts. It ends at height 1.0, a little under the shrub's top at
    // 1.25.
    Solid(k, planter, {0, 0.5f, 0}, {1.3f, 1.0f, 1.3f});
    planter.AddComponent<engine::BlobShadow>().radius = 0.95f;
}

void Crates(GameObject& v, ObstacleKit& k, Vector3 at) {
    Look(v, "Crate", at + Vector3(0, 0.4f, 0), {0.8f, 0.8f, 0.8f}, k.box, k.crate);
    Look(v, "Crate", at + Vector3(0.85f, 0.35f, 0.1f), {0.7f, 0.7f, 0.7f}, k.box, k.crate);
    Look(v, "Crate", at + Vector3(0.4f, 1.1f, 0.05f), {0.6f, 0.6f, 0.6f}, k.box, k.crate);
    // `at` is the middle of the first crate and not of the pile, so the box is shifted by 0.42. It
    // covers x from -0.43 to 1.27 around crates that reach from -0.4 to 1.2.
    Solid(k, v, at + Vector3(0.42f, 0.6f, 0.05f), {1.7f, 1.2f, 0.9f});
}

void Cones(GameObject& v, ObstacleKit& k, Vector3 a, Vector3 b, int count) {
    for (int i = 0; i < count; ++i) {
        // Both ends get a cone, so count must be at least 2 or the division is by zero. Five cones
        // from x -3.2 to 1.2 stand 1.1 apart: -3.2, -2.1, -1.0, 0.1 and 1.2.
        const Vector3 p = a + (b - a) * (static_cast<float>(i) / static_cast<float>(count - 1));
        Look(v, "TrafficCone", p + Vector3(0, 0.35f, 0), {0.4f, 0.7f, 0.4f}, k.cone, k.coneOrange);
        Solid(k, v, p + Vector3(0, 0.35f, 0), {0.4f, 0.7f, 0.4f});
    }
}

void HedgeBlock(GameObject& v, ObstacleKit& k, Vector3 at, Vector3 size) {
    // `at` lies on the ground, and lifting the box by half its height rests its underside there.
    Look(v, "Hedge", at + Vector3(0, size.y / 2, 0), size, k.box, k.hedge);
    Solid(k, v, at + Vector3(0, size.y / 2, 0), size);
}

void Fountain(GameObject& v, ObstacleKit& k, Vector3 at) {
    Look(v, "Basin", at + Vector3(0, 0.25f, 0), {2.4f, 0.5f, 2.4f}, k.cylinder, k.stone);
    // The basin is a full cylinder with its top at 0.5. The water reaches 0.51, so it shows as a
    // thin disc instead of vanishing inside the stone.
    Look(v, "Water", at + Vector3(0, 0.48f, 0), {2.1f, 0.06f, 2.1f}, k.cylinder, k.water);
    Look(v, "Column", at + Vector3(0, 0.9f, 0), {0.35f, 1.2f, 0.35f}, k.cylinder, k.stone);
    Look(v, "Bowl", at + Vector3(0, 1.5f, 0), {0.9f, 0.2f, 0.9f}, k.cylinder, k.stone);
    Solid(k, v, at + Vector3(0, 0.5f, 0), {2.2f, 1.0f, 2.2f});
}

// Three ways of filling the lawns across the streets, each leaving open paths. The lane in
// front of the houses stays open: a rival heading home walks straight along it.
std::vector<engine::Rect> BuildVariants(GameObject& level, LevelController& controller) {
    ObstacleKit k;
    const float mid = (L::kStreetZ[0] + L::kStreetZ[1]) / 2;  // the lawn between the streets
    const float near = L::kStreetZ[1] + L::kStreetWidth / 2 + L::kPavementWidth + 1.3f;

    GameObject& a = Node(level, "LayoutPlanters", Vector3::zero());
    for (float x : {-6.0f, -1.8f, 2.4f, 6.6f}) Planter(a, k, {x, 0, mid});
    Planter(a, k, {-3.6f, 0, near});
    Planter(a, k, {4.2f, 0, near});

    GameObject& b = Node(level, "LayoutRoadworks", Vector3::zero());
    Crates(b, k, {-6.5f, 0, mid - 0.6f});
    Crates(b, k, {5.2f, 0, mid + 0.5f});
    Cones(b, k, {-3.2f, 0, mid + 0.9f}, {1.2f, 0, mid - 0.9f}, 5);
    Crates(b, k, {-1.0f, 0, near});
    Cones(b, k, {4.0f, 0, near - 0.5f}, {7.5f, 0, near + 0.5f}, 4);

    GameObject& c = Node(level, "LayoutGarden", Vector3::zero());
    Fountain(c, k, {0.3f, 0, mid});
    HedgeBlock(c, k, {-6.2f, 0, mid}, {2.8f, 1.0f, 0.9f});
    HedgeBlock(c, k, {6.6f, 0, mid}, {2.8f, 1.0f, 0.9f});
    HedgeBlock(c, k, {-2.6f, 0, near}, {0.9f, 1.0f, 2.4f});
    HedgeBlock(c, k, {3.4f, 0, near}, {0.9f, 1.0f, 2.4f});

    for (GameObject* v : {&a, &b, &c}) {
        v->SetActive(false);
        controller.levelType.emplace_back(*v);
    }
    return std::move(k.footprints);
}

}  // namespace

std::vector<Vector3> LevelBuilder::BucketSpots(std::span<const engine::Rect> keepClear) {
    // Staggered rows over the lane in front of the houses: a runner's trips home are short.
    struct Band {
        float zFrom, zTo;
        int rows;
        float spacing;
    };
    // Every pail lies in the lane in front of the houses, where the rivals roam and no car
    // runs: a rival reaches each one that turns up in its colour, and the rows keep a runner's
    // length clear of the house fronts, so that a runner touching a house front never picks
    // up paint there (it must come back to its house to paint it).
    static constexpr Band kBands[] = {
        {-3.1f, -1.3f, 9, 0.5f},
    };
    constexpr float kClearance = 0.4f;
    const float xFrom = L::kAreaMin.x + 0.5f, xTo = L::kAreaMax.x - 0.5f;
    std::vector<Vector3> spots;
    for (const Band& band : kBands)
        for (int row = 0; row < band.rows; ++row) {
            const float z = band.rows == 1
                                ? band.zFrom
                                : band.zFrom + (band.zTo - band.zFrom) * static_cast<float>(row) /
                                                   static_cast<float>(band.rows - 1);
            for (float x = xFrom + (row % 2 == 0 ? 0.0f : band.spacing / 2); x <= xTo;
                 x += band.spacing) {
                const bool covered =
                    std::any_of(keepClear.begin(), keepClear.end(), [&](const engine::Rect& r) {
                        return x > r.x - kClearance && x < r.x + r.width + kClearance &&
                               z > r.y - kClearance && z < r.y + r.height + kClearance;
                    });
                if (!covered) spots.push_back({x, 0, z});
            }
        }
    return spots;
}

engine::Prefab LevelBuilder::Template() {
    // The builders are shared with the lambda, so they live as long as the template does and serve
    // each level made from it.
    auto buckets = std::make_shared<BucketBuilder>();
    auto cars = std::make_shared<CarBuilder>();
    return engine::Prefab("Level", [buckets, cars](GameObject& root) {
        root.name = "Level";
        auto& level = root.AddComponent<LevelController>();
        for (int i = 0; i < 3; ++i) {
            GameObject& parent = Node(root, L::kHouseNames[static_cast<std::size_t>(i)],
                                      L::kHouseParents[static_cast<std::size_t>(i)]);
            // Where a rival stands to paint its house, facing +x.
            Node(parent, "PaintSpot", {-2.75f, 0.1f, -0.9f});
            // houseTransformParent and teamMarks grow in step, so the same index means the same
            // house in both.
            level.houseTransformParent.emplace_back(parent.transform());
            level.teamMarks.push_back(TeamPalette::TeamMark(i));
        }
        // The layouts come before the buckets because their footprints decide which spots are
        // left.
        const std::vector<engine::Rect> obstacles = BuildVariants(root, level);
        for (const Vector3 spot : BucketSpots(obstacles)) {
            GameObject& bucket = Node(root, "Bucket", spot);
            level.setBucketColors.push_back(buckets->Build(bucket, Color::white()).bucket);
        }
        // Two lanes: eastbound on the first street, westbound on the second (turned round, so
        // its cars' local x runs west).
        // Muted paints, so no car is mistaken for a team's colour.
        const struct {
            float lane;
            float yaw;
            Color paint;
            CarDrive drive;
        } traffic[] = {
            {L::kStreetZ[0] + 0.6f, 0, Color(0.93f, 0.93f, 0.9f), {L::kCarRun, 8.4f, 0.0f}},
            {L::kStreetZ[1] - 0.6f, 180, Color(0.55f, 0.66f, 0.72f), {L::kCarRun, 7.6f, 1.1f}},
        };
        int n = 0;
        for (const auto& t : traffic) {
            // The lane node carries the street position and the turn, so the car below it can be
            // placed and driven along local x in both directions.
            GameObject& lane =
                Node(root, "Lane" + std::to_string(n++), {0, 0, t.lane}, {0, t.yaw, 0});
            // The car starts at the negative end of its local x. In the lane turned by 180 degrees
            // that is the side of positive world x.
            GameObject& car = Node(lane, "Car", {-t.drive.posX, 0, 0});
            CarStyle style;
            style.paint = t.paint;
            cars->BuildVehicle(car, style, t.drive);
        }
    });
}

}  // namespace scenes
