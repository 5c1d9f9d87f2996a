#include "scenes/level/TownBuilder.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "race/CollisionDetection.h"
#include "scenes/house/HouseBuilder.h"
#include "scenes/level/TownLayout.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::MeshFactory;
using engine::MeshRenderer;
using engine::ShaderKind;
using engine::Vector3;
using MeshPtr = std::shared_ptr<engine::Mesh>;
using MaterialPtr = std::shared_ptr<Material>;
using L = TownLayout;

// The scene-editor values of the block's look.
constexpr Color kLawn{0.47f, 0.7f, 0.36f};
constexpr Color kLawnStripe{0.52f, 0.75f, 0.4f};
constexpr Color kFarField{0.5f, 0.69f, 0.4f};
constexpr Color kAsphalt{0.32f, 0.33f, 0.37f};
constexpr Color kPavement{0.8f, 0.78f, 0.74f};
constexpr Color kKerb{0.68f, 0.67f, 0.64f};
constexpr Color kPaintLine{0.97f, 0.96f, 0.9f};
constexpr Color kPicket{0.97f, 0.96f, 0.93f};
constexpr Color kHedge{0.24f, 0.5f, 0.27f};
constexpr Color kTrunk{0.45f, 0.3f, 0.2f};
// Indexed with `% 3` in Tree and for the bushes, and copied entry by entry into Kit::leaves, so
// another shade has to be added in all of those places.
constexpr Color kLeaves[] = {{0.3f, 0.6f, 0.3f}, {0.38f, 0.66f, 0.3f}, {0.26f, 0.54f, 0.34f}};
constexpr Color kHill{0.42f, 0.62f, 0.38f};
// The camera's background takes this colour and the top of its sky takes kZenith.
constexpr Color kHorizon{0.8f, 0.89f, 0.96f};
constexpr Color kZenith{0.36f, 0.6f, 0.9f};

// The block's still pieces, merged into one mesh per material: hundreds of pickets, dashes,
// trunks and flowers cost a handful of objects and draw calls instead of one each.
class Batch {
public:
    // Finds the merged mesh by the material's pointer, not its colour: two materials of equal
    // colour give two meshes, so pieces meant to merge must share one MaterialPtr. Position and
    // scale are baked into the vertices, and there is no room for a rotation, which is why Piece
    // keeps turned parts out.
    void Add(const MeshPtr& mesh, const MaterialPtr& material, Vector3 at, Vector3 scale) {
        for (auto& [m, merged] : merged_)
            if (m == material) {
                merged->Append(*mesh, at, scale);
                return;
            }
        // First piece of this material: start its mesh.
        auto merged = std::make_shared<engine::Mesh>();
        merged->name = "TownBatch";
        merged->Append(*mesh, at, scale);
        merged_.emplace_back(material, merged);
    }
    // Makes one object per material. The vertices already hold world positions, so `parent` must
    // sit at the origin, unturned and at unit scale, or the scenery would be moved twice.
    void Flush(engine::Scene& s, engine::Transform& parent) {
        for (auto& [material, mesh] : merged_)
            s.CreateGameObject("Scenery", &parent).AddComponent<MeshRenderer>(mesh, material);
        // Emptied so that a second flush would not create the same scenery again.
        merged_.clear();
    }

private:
    // Kept in order of first use; a linear search is enough for the few dozen materials of a
    // block.
    std::vector<std::pair<MaterialPtr, std::shared_ptr<engine::Mesh>>> merged_;
};

// The meshes and materials shared by a whole build. Sharing them is what lets the batch merge
// pieces, so a new kind of piece should take its material from here or create it once outside its
// loop.
struct Kit {
    // Mutable because the helpers take the Kit as const, yet Piece has to add to the batch.
    mutable Batch batch;
    MeshPtr box = MeshFactory::Box();
    MeshPtr plane = MeshFactory::Plane();
    // Radius 0.5 and height 1, so a piece's scale reads directly as its width and height: {0.28,
    // 1.4, 0.28} is a trunk 0.28 across and 1.4 tall.
    MeshPtr cylinder = MeshFactory::Cylinder(0.5f, 1, 12);
    // More sides than the cylinder above, because the pond's wide outline would show its corners.
    MeshPtr disc = MeshFactory::Cylinder(0.5f, 1, 40);
    MeshPtr sphere = MeshFactory::Sphere(0.5f, 12, 8);
    MeshPtr cone = MeshFactory::Cone(0.5f, 1, 12);
    MaterialPtr lawnStripe = Material::Create(ShaderKind::Lit, kLawnStripe);
    MaterialPtr asphalt = Material::Create(ShaderKind::Lit, kAsphalt);
    MaterialPtr pavement = Material::Create(ShaderKind::Lit, kPavement);
    MaterialPtr kerb = Material::Create(ShaderKind::Lit, kKerb);
    MaterialPtr line = Material::Create(ShaderKind::Lit, kPaintLine);
    MaterialPtr picket = Material::Create(ShaderKind::Lit, kPicket);
    MaterialPtr hedge = Material::Create(ShaderKind::Lit, kHedge);
    MaterialPtr trunk = Material::Create(ShaderKind::Lit, kTrunk);
    MaterialPtr leaves[3] = {Material::Create(ShaderKind::Lit, kLeaves[0]),
                             Material::Create(ShaderKind::Lit, kLeaves[1]),
                             Material::Create(ShaderKind::Lit, kLeaves[2])};
    MaterialPtr hill = Material::Create(ShaderKind::Lit, kHill);
    MaterialPtr metal = Material::Create(ShaderKind::Lit, Color(0.3f, 0.32f, 0.36f));
    // Unlit, so the lamp heads keep their full colour whichever way they face the sun.
    MaterialPtr lampGlass = Material::Create(ShaderKind::Unlit, Color(1, 0.96f, 0.8f));
    MaterialPtr wood = Material::Create(ShaderKind::Lit, Color(0.62f, 0.44f, 0.3f));
    MaterialPtr bin = Material::Create(ShaderKind::Lit, Color(0.22f, 0.45f, 0.4f));
    MaterialPtr mailbox = Material::Create(ShaderKind::Lit, Color(0.2f, 0.36f, 0.7f));
    MaterialPtr hydrant = Material::Create(ShaderKind::Lit, Color(0.85f, 0.2f, 0.16f));
};

// Creates a separate object with a transform local to `parent`. With a null mesh it is a bare
// node, used as the root that a tree, lamp or bench hangs its parts on; the material is then
// ignored.
GameObject& Put(engine::Scene& s, engine::Transform& parent, const char* name, Vector3 at,
                Vector3 scale, const MeshPtr& mesh, const MaterialPtr& material,
                Vector3 euler = Vector3::zero()) {
    GameObject& go = s.CreateGameObject(name, &parent);
    go.transform().SetLocalPosition(at);
    go.transform().SetLocalScale(scale);
    go.transform().SetLocalEulerAngles(euler);
    if (mesh) go.AddComponent<MeshRenderer>(mesh, material);
    return go;
}

// A still piece of scenery: merged into the batch when its parent is not turned, else its own
// object.
void Piece(engine::Scene& s, engine::Transform& parent, const Kit& k, const char* name, Vector3 at,
           Vector3 scale, const MeshPtr& mesh, const MaterialPtr& material) {
    // For a rotation, w is the cosine of half the angle, so this limit lets through turns of up to
    // about half a degree. The absolute value is needed because q and -q are the same rotation.
    const engine::Quaternion r = parent.rotation();
    if (std::fabs(r.w) > 0.99999f) {
        // The parent's position and scale are applied here, since the batch knows nothing of
        // parents: a trunk 1.4 tall under a tree of size 1.3 is baked in 1.82 tall. The piece's
        // name is lost.
        k.batch.Add(mesh, material, parent.TransformPoint(at),
                    Vector3::Scale(parent.lossyScale(), scale));
        return;
    }
    Put(s, parent, name, at, scale, mesh, material);
}

// A solid the runners cannot pass, with no look of its own.
void Wall(engine::Scene& s, engine::Transform& parent, const char* name, Vector3 center,
          Vector3 size, int layer = 0) {
    GameObject& go = s.CreateGameObject(name, &parent);
    go.layer = layer;
    go.transform().SetLocalPosition(center);
    go.AddComponent<engine::BoxCollider>(engine::BoxColliderDef{.size = size});
    go.AddComponent<CollisionDetection>();
}

// The root carries the size as its scale, so the parts below are given for a tree of size 1. No
// collider is made; the caller adds one where runners can reach the trunk. `variant` must not be
// negative, as it indexes the leaves.
void Tree(engine::Scene& s, engine::Transform& parent, const Kit& k, Vector3 at, float size,
          int variant) {
    GameObject& root = Put(s, parent, "Tree", at, Vector3::one() * size, nullptr, nullptr);
    Piece(s, root.transform(), k, "Trunk", {0, 0.7f, 0}, {0.28f, 1.4f, 0.28f}, k.cylinder, k.trunk);
    const MaterialPtr& leaves = k.leaves[variant % 3];
    // Even variants get two round crowns, odd ones two stacked cones. With three leaf colours on
    // top, the looks repeat every six variants.
    if (variant % 2 == 0) {
        Piece(s, root.transform(), k, "Crown", {0, 2.0f, 0}, {1.7f, 1.5f, 1.7f}, k.sphere, leaves);
        Piece(s, root.transform(), k, "Crown", {0.35f, 2.6f, 0.1f}, {1.1f, 1.0f, 1.1f}, k.sphere,
              leaves);
    } else {
        Piece(s, root.transform(), k, "Crown", {0, 2.2f, 0}, {1.6f, 2.4f, 1.6f}, k.cone, leaves);
        Piece(s, root.transform(), k, "Crown", {0, 3.2f, 0}, {1.1f, 1.6f, 1.1f}, k.cone, leaves);
    }
    // Scaled by hand to match the tree: at size 1.3 the radius is 1.17.
    root.AddComponent<engine::BlobShadow>().radius = 0.9f * size;
}

// How far behind the houses' fronts the garden fence runs: inside every house shape's walls.
constexpr float kGardenFenceDepth = 0.15f;

// The colliders of the fences and street gates around the block stand higher and thicker
// than the pickets: a knocked-down body flies at a car's speed and more, and must neither
// clear them nor pass through one between two physics steps (their inner faces stay outside
// where runners walk).
struct FenceWall {
    float height = 1.2f;
    float thickness = 0.3f;
};
constexpr FenceWall kBlockWall{.height = 3.0f, .thickness = 0.6f};

// A picket fence from `a` to `b` along x or z, with a rail and a collider along its length
// (on `layer`, of `wall`'s size).
void Fence(engine::Scene& s, engine::Transform& parent, const Kit& k, Vector3 a, Vector3 b,
           int layer = 0, FenceWall wall = {}) {
    const Vector3 d = b - a;
    const float length = d.magnitude();
    const bool alongX = std::fabs(d.x) > std::fabs(d.z);
    const int pickets = static_cast<int>(length / 0.55f);
    for (int i = 0; i <= pickets; ++i) {
        const Vector3 p =
            a + d * (static_cast<float>(i) / static_cast<float>(std::max(pickets, 1)));
        Piece(s, parent, k, "Picket", {p.x, 0.45f, p.z}, {0.12f, 0.9f, 0.12f}, k.box, k.picket);
    }
    const Vector3 mid = (a + b) * 0.5f;
    const Vector3 railSize = alongX ? Vector3{length, 0.08f, 0.06f} : Vector3{0.06f, 0.08f, length};
    for (float y : {0.3f, 0.7f})
        Piece(s, parent, k, "Rail", {mid.x, y, mid.z}, railSize, k.box, k.picket);
    Wall(s, parent, "Fence", {mid.x, wall.height / 2, mid.z},
         alongX ? Vector3{length, wall.height, wall.thickness}
                : Vector3{wall.thickness, wall.height, length},
         layer);
}

void Hedge(engine::Scene& s, engine::Transform& parent, const Kit& k, Vector3 center,
           Vector3 size) {
    // Only x and z of `center` count; the height is set so that the hedge stands on the ground.
    Piece(s, parent, k, "Hedge", {center.x, size.y / 2, center.z}, size, k.box, k.hedge);
    Wall(s, parent, "HedgeWall", {center.x, size.y / 2, center.z}, size);
}

void Lamp(engine::Scene& s, engine::Transform& parent, const Kit& k, Vector3 at) {
    GameObject& root = Put(s, parent, "Lamp", at, Vector3::one(), nullptr, nullptr);
    Piece(s, root.transform(), k, "Pole", {0, 1.6f, 0}, {0.12f, 3.2f, 0.12f}, k.cylinder, k.metal);
    Piece(s, root.transform(), k, "Head", {0, 3.3f, 0}, {0.42f, 0.32f, 0.42f}, k.sphere,
          k.lampGlass);
    // Wider than the pole, and only 2 high, as it has to stop runners, not reach the lamp head.
    Wall(s, root.transform(), "LampPost", {0, 1, 0}, {0.3f, 2, 0.3f});
}

// The back is on the -z side at yaw 0 and on the +z side at yaw 180. A turned bench keeps its
// parts as separate objects, while an unturned one goes into the batch.
void Bench(engine::Scene& s, engine::Transform& parent, const Kit& k, Vector3 at, float yaw) {
    GameObject& root = Put(s, parent, "Bench", at, Vector3::one(), nullptr, nullptr, {0, yaw, 0});
    Piece(s, root.transform(), k, "Seat", {0, 0.45f, 0}, {1.6f, 0.08f, 0.5f}, k.box, k.wood);
    Piece(s, root.transform(), k, "Back", {0, 0.8f, -0.22f}, {1.6f, 0.4f, 0.07f}, k.box, k.wood);
    for (float x : {-0.65f, 0.65f})
        Piece(s, root.transform(), k, "Leg", {x, 0.22f, 0}, {0.08f, 0.44f, 0.45f}, k.box, k.metal);
    Wall(s, root.transform(), "BenchBody", {0, 0.45f, 0}, {1.6f, 0.9f, 0.6f});
}

// Stands on the ground whatever `at.y` says. The collider is at least 0.3 wide each way, so a thin
// prop still has some body to run into.
void Prop(engine::Scene& s, engine::Transform& parent, const Kit& k, const char* name, Vector3 at,
          Vector3 size, const MeshPtr& mesh, const MaterialPtr& material) {
    Piece(s, parent, k, name, {at.x, size.y / 2, at.z}, size, mesh, material);
    Wall(s, parent, name, {at.x, size.y / 2, at.z},
         {std::max(size.x, 0.3f), size.y, std::max(size.z, 0.3f)});
}

}  // namespace

TownParts TownBuilder::Build(engine::Scene& s) {
    const Kit k;
    TownParts parts;
    GameObject& town = s.CreateGameObject("Town");
    engine::Transform& t = town.transform();

    // Sky, haze and sun: a warm key light from behind the camera's left shoulder, a soft sky
    // ambient and a faint rim that lifts runners off the lawn.
    GameObject& sun =
        Put(s, t, "Sun", Vector3::zero(), Vector3::one(), nullptr, nullptr, {52, 205, 0});
    auto& light = sun.AddComponent<engine::Light>();
    light.color = Color(1.0f, 0.93f, 0.8f);
    // Why these: ambient plus the key stay just under 1.2 times the albedo at full sun, so
    // light paint colours keep their hue instead of washing out to white.
    light.intensity = 0.95f;
    light.ambient = Color(0.45f, 0.48f, 0.56f);
    light.shadowStrength = 0.38f;
    light.rimColor = Color(1.0f, 0.97f, 0.9f);
    light.rimStrength = 0.16f;
    parts.sun = light;

    GameObject& camera = s.CreateGameObject("Main Camera");
    camera.tag = "MainCamera";
    auto& cam = camera.AddComponent<engine::Camera>();
    cam.backgroundColor = kHorizon;
    cam.skyTopColor = kZenith;
    cam.fogStart = 38;
    cam.fogEnd = 120;
    cam.farClipPlane = 220;
    parts.camera = cam;

    // The ground and the lawn of the block, mown in stripes.
    parts.ground = Material::Create(ShaderKind::Lit, kFarField);
    parts.lawn = Material::Create(ShaderKind::Lit, kLawn);
    parts.lawnStripe = k.lawnStripe;
    parts.hedge = k.hedge;
    parts.hill = k.hill;
    parts.leaves = {k.leaves[0], k.leaves[1], k.leaves[2]};
    Piece(s, t, k, "Ground", {0, 0, 0}, {260, 1, 260}, k.plane, parts.ground);
    // What runners and knocked-down bodies stand and rest on: the plane of the ground.
    GameObject& ground = s.CreateGameObject("GroundPlane", &t);
    ground.AddComponent<engine::PlaneCollider>();
    ground.AddComponent<CollisionDetection>();
    Piece(s, t, k, "Lawn", {0.3f, 0.004f, 2.3f},
          {L::kFenceEast - L::kFenceWest, 1, L::kFenceSouth - L::kBackZ}, k.plane, parts.lawn);
    for (int i = 0; i < 7; i += 2) {
        const float x = L::kFenceWest + 1.5f + static_cast<float>(i) * 3.0f;
        Piece(s, t, k, "LawnStripe", {x, 0.007f, 2.3f}, {3.0f, 1, L::kFenceSouth - L::kBackZ},
              k.plane, k.lawnStripe);
    }

    // Streets with pavements, kerbs, a dashed centre line and a zebra crossing.
    for (float z : L::kStreetZ) {
        Piece(s, t, k, "Street", {0, 0.015f, z}, {120, 1, L::kStreetWidth}, k.plane, k.asphalt);
        for (float side : {-1.0f, 1.0f}) {
            const float pz = z + side * (L::kStreetWidth / 2 + L::kPavementWidth / 2);
            Piece(s, t, k, "Pavement", {0, 0.03f, pz}, {120, 0.04f, L::kPavementWidth}, k.box,
                  k.pavement);
            Piece(s, t, k, "Kerb", {0, 0.05f, z + side * (L::kStreetWidth / 2 + 0.06f)},
                  {120, 0.08f, 0.14f}, k.box, k.kerb);
        }
        for (int i = -20; i <= 20; ++i)
            if (std::abs(i) > 1)
                Piece(s, t, k, "Dash", {static_cast<float>(i) * 2.5f, 0.022f, z}, {1.2f, 1, 0.12f},
                      k.plane, k.line);
        for (int i = 0; i < 5; ++i)
            Piece(s, t, k, "Zebra", {-2.4f, 0.024f, z - 1.0f + static_cast<float>(i) * 0.5f},
                  {1.6f, 1, 0.26f}, k.plane, k.line);
    }

    // Fences close the block; where a street leaves it, an invisible wall keeps runners in.
    const float west = L::kFenceWest, east = L::kFenceEast, south = L::kFenceSouth,
                back = L::kBackZ;
    const float gap = L::kStreetWidth / 2 + L::kPavementWidth;
    auto sideFence = [&](float x) {
        Fence(s, t, k, {x, 0, back}, {x, 0, L::kStreetZ[0] - gap}, 0, kBlockWall);
        Fence(s, t, k, {x, 0, L::kStreetZ[0] + gap}, {x, 0, L::kStreetZ[1] - gap}, 0, kBlockWall);
        Fence(s, t, k, {x, 0, L::kStreetZ[1] + gap}, {x, 0, south}, 0, kBlockWall);
        for (float z : L::kStreetZ)
            Wall(s, t, "StreetGate", {x, kBlockWall.height / 2, z},
                 {kBlockWall.thickness, kBlockWall.height, gap * 2});
    };
    sideFence(west);
    sideFence(east);
    Fence(s, t, k, {west, 0, south}, {east, 0, south}, 0, kBlockWall);
    // The gardens beside and behind the houses are fenced off just behind the houses' fronts
    // (the fence runs on inside each house): a runner that strayed in there could not walk
    // back out round the houses to its own front, and a rival heading home would never get
    // there. Behind the houses: a hedge along the back and between the gardens.
    // It stands on the houses' collider layer: a roaming rival's feelers do not see the
    // houses, so that it runs into their fronts (and paints its own as it comes by), and they
    // must not see this fence just behind the fronts either.
    Fence(s, t, k, {west, 0, L::kHouseFrontZ - kGardenFenceDepth},
          {east, 0, L::kHouseFrontZ - kGardenFenceDepth}, HouseBuilder::kColliderLayer);
    Hedge(s, t, k, {(west + east) / 2, 0, back}, {east - west, 1.3f, 0.8f});
    for (float x : {-2.8f, 3.5f}) Hedge(s, t, k, {x, 0, -7.2f}, {1.6f, 1.2f, 2.2f});
    Hedge(s, t, k, {(west - 7.95f) / 2, 0, -7.2f}, {-7.95f - west, 1.2f, 2.2f});
    Hedge(s, t, k, {(east + 8.65f) / 2, 0, -7.2f}, {east - 8.65f, 1.2f, 2.2f});

    // Street furniture on the pavements and by the houses.
    for (float x : {-7.5f, -1.0f, 5.5f}) Lamp(s, t, k, {x, 0, L::kStreetZ[0] - gap + 0.4f});
    for (float x : {-4.5f, 2.5f, 8.5f}) Lamp(s, t, k, {x, 0, L::kStreetZ[1] + gap - 0.4f});
    Bench(s, t, k, {-5.0f, 0, L::kStreetZ[1] - gap + 0.1f}, 180);
    Bench(s, t, k, {4.0f, 0, L::kStreetZ[0] + gap - 0.1f}, 0);
    Prop(s, t, k, "Bin", {-2.8f, 0, L::kStreetZ[0] - gap + 0.5f}, {0.5f, 0.8f, 0.5f}, k.cylinder,
         k.bin);
    Prop(s, t, k, "Bin", {6.8f, 0, L::kStreetZ[1] + gap - 0.5f}, {0.5f, 0.8f, 0.5f}, k.cylinder,
         k.bin);
    Prop(s, t, k, "Hydrant", {8.6f, 0, L::kStreetZ[0] + gap - 0.4f}, {0.3f, 0.7f, 0.3f}, k.cylinder,
         k.hydrant);
    for (const Vector3 house : L::kHouseParents)
        Prop(s, t, k, "Mailbox", {house.x + 2.6f, 0, house.z + 1.4f}, {0.35f, 1.1f, 0.3f}, k.box,
             k.mailbox);

    // Trees inside the corners and all round outside the block; hills and a ring of trees far off.
    const Vector3 insideTrees[] = {{-9.0f, 0, 12.0f}, {9.6f, 0, 12.1f}, {-9.0f, 0, 4.5f}};
    for (int i = 0; i < 3; ++i) {
        Tree(s, t, k, insideTrees[i], 0.9f, i);
        Wall(s, t, "TreeTrunk", insideTrees[i] + Vector3(0, 1, 0), {0.5f, 2, 0.5f});
    }
    int variant = 0;
    for (float x = west - 3; x <= east + 3; x += 3.4f) {
        Tree(s, t, k, {x, 0, back - 2.6f - static_cast<float>(variant % 2)}, 1.3f, variant);
        ++variant;
        Tree(s, t, k, {x + 1.2f, 0, south + 2.5f + static_cast<float>(variant % 2)}, 1.15f,
             variant);
        ++variant;
    }
    for (float z = back; z <= south; z += 3.6f)
        for (float x : {west - 3.2f, east + 3.2f}) {
            const bool onStreet =
                std::fabs(z - L::kStreetZ[0]) < 2.6f || std::fabs(z - L::kStreetZ[1]) < 2.6f;
            if (!onStreet) Tree(s, t, k, {x, 0, z}, 1.2f, variant++);
        }
    for (int i = 0; i < 28; ++i) {
        const float a = static_cast<float>(i) * 0.2244f;  // 28 around the circle
        const float r = 62 + 10 * std::sin(static_cast<float>(i) * 1.7f);
        Tree(s, t, k, {std::sin(a) * r, 0, std::cos(a) * r * 0.8f + 6}, 2.4f, i);
    }
    // The park on the near side, under the joystick: a path, a pond, bushes and flower beds.
    auto path = Material::Create(ShaderKind::Lit, Color(0.86f, 0.8f, 0.66f));
    auto water = Material::Create(ShaderKind::Lit, Color(0.42f, 0.68f, 0.88f));
    auto soil = Material::Create(ShaderKind::Lit, Color(0.45f, 0.33f, 0.25f));
    const MaterialPtr blossoms[] = {Material::Create(ShaderKind::Lit, Color(0.98f, 0.96f, 0.92f)),
                                    Material::Create(ShaderKind::Lit, Color(0.95f, 0.72f, 0.8f)),
                                    Material::Create(ShaderKind::Lit, Color(0.98f, 0.88f, 0.5f))};
    Piece(s, t, k, "Path", {0, 0.01f, south + 6}, {60, 1, 1.6f}, k.plane, path);
    Piece(s, t, k, "Pond", {-4.5f, 0.02f, south + 10.5f}, {7, 0.05f, 4}, k.disc, water);
    Piece(s, t, k, "PondRim", {-4.5f, 0.015f, south + 10.5f}, {7.6f, 0.04f, 4.6f}, k.disc, k.kerb);
    for (int i = 0; i < 6; ++i) {
        const float x = -9.0f + static_cast<float>(i) * 3.6f;
        const float z = south + 3.6f + static_cast<float>(i % 2) * 0.5f;
        Piece(s, t, k, "Bush", {x, 0.4f, z}, {1.3f, 0.9f, 1.1f}, k.sphere, k.leaves[i % 3]);
    }
    for (int bed = 0; bed < 3; ++bed) {
        const float x = 2.0f + static_cast<float>(bed) * 3.2f,
                    z = south + 9.5f + static_cast<float>(bed % 2);
        Piece(s, t, k, "FlowerBed", {x, 0.08f, z}, {2.4f, 0.16f, 1.4f}, k.box, soil);
        for (int f = 0; f < 8; ++f)
            Put(s, t, "Flower",
                {x - 0.9f + static_cast<float>(f % 4) * 0.6f, 0.3f,
                 z - 0.35f + static_cast<float>(f / 4) * 0.7f},
                {0.32f, 0.3f, 0.32f}, k.sphere, blossoms[(f + bed) % 3]);
    }
    Bench(s, t, k, {1.0f, 0, south + 7.2f}, 180);

    const Vector3 hills[] = {{-55, 0, -40}, {-10, 0, -62}, {40, 0, -50}, {75, 0, -5}, {-80, 0, 10}};
    for (const Vector3 h : hills) Piece(s, t, k, "Hill", h, {48, 14, 30}, k.sphere, k.hill);
    k.batch.Flush(s, t);
    return parts;
}

}  // namespace scenes
