/*
 * Builds a house from a row of the shape table, and wraps that in a prefab that adds the
 * behaviour. Build places boxes, a prism and a plane under the root through Part, and returns the
 * pieces that later code has to reach. The prefab's function calls Build first, because the
 * manager, the collider, the marker and the splatter are wired to its results and sized from the
 * same measures. At run time the badge, the plate and the house manager share the marker's labels
 * and sprites, while the wall splats share the particle system and the wall.
 */
#include "scenes/house/HouseBuilder.h"

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RichTextLabel.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/IconFactory.h"
#include "race/HouseManager.h"
#include "scenes/house/HouseBadge.h"
#include "scenes/house/WallSplats.h"
#include "scenes/palette/TeamPalette.h"
#include "scenes/ui/LabelPlate.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::ShaderKind;
using engine::Vector3;

// Creates a child that takes the parent's layer as it is at this moment; a node that needs another
// layer has it overwritten afterwards.
GameObject& Node(GameObject& parent, const char* name, Vector3 at, Vector3 scale = Vector3::one(),
                 Vector3 euler = Vector3::zero()) {
    GameObject& go = parent.scene().CreateGameObject(name, &parent.transform());
    go.layer = parent.layer;
    go.transform().SetLocalPosition(at);
    go.transform().SetLocalScale(scale);
    go.transform().SetLocalEulerAngles(euler);
    return go;
}

engine::MeshRenderer& Part(GameObject& root, const char* name, Vector3 at, Vector3 scale,
                           const std::shared_ptr<engine::Mesh>& mesh,
                           const std::shared_ptr<Material>& material,
                           Vector3 euler = Vector3::zero()) {
    return Node(root, name, at, scale, euler).AddComponent<engine::MeshRenderer>(mesh, material);
}

// Trim, glass and shadow are shared by every house.
struct Dressing {
    std::shared_ptr<Material> glass = Material::Create(ShaderKind::Lit, Color(0.3f, 0.42f, 0.55f));
    std::shared_ptr<Material> trim = Material::Create(ShaderKind::Lit, Color(0.96f, 0.95f, 0.92f));
    std::shared_ptr<Material> brick = Material::Create(ShaderKind::Lit, Color(0.6f, 0.33f, 0.27f));
    std::shared_ptr<Material> step = Material::Create(ShaderKind::Lit, Color(0.7f, 0.68f, 0.64f));
    std::shared_ptr<Material> shadow =
        Material::Create(ShaderKind::Unlit, Color(0.05f, 0.08f, 0.04f, 0.28f));
};

// Created on the first call and kept until the program ends. The materials are shared, so changing
// a colour on one of them would show on every house that uses it.
const Dressing& SharedDressing() {
    static const Dressing dressing;
    return dressing;
}

// A window with its white frame, on the front face at (x, y).
void Window(GameObject& root, const std::shared_ptr<engine::Mesh>& box, float x, float y, float w,
            float h) {
    const Dressing& d = SharedDressing();
    // The frame is 0.07 larger than the glass on each side and ends at z = 0.05, while the glass
    // reaches 0.07, so the two front faces never coincide and flicker.
    Part(root, "WindowFrame", {x, y, 0.025f}, {w + 0.14f, h + 0.14f, 0.05f}, box, d.trim);
    Part(root, "Window", {x, y, 0.05f}, {w, h, 0.04f}, box, d.glass);
    Part(root, "Sill", {x, y - h / 2 - 0.09f, 0.09f}, {w + 0.24f, 0.07f, 0.14f}, box, d.trim);
}

}  // namespace

HouseBuilder::HouseBuilder()
    : box_(engine::MeshFactory::Box()),
      prism_(engine::MeshFactory::Prism()),
      pane_(engine::MeshFactory::Plane()) {}

HouseParts HouseBuilder::Build(GameObject& root, const HouseStyle& style) const {
    const HouseShapeRow& row = HouseShapeOf(style.shape);
    const HouseSize s = row.size;
    const HouseDressing& look = row.dressing;
    const Dressing& d = SharedDressing();
    HouseParts parts;
    // Each build gets its own three materials, since the fill height is stored in the material:
    // houses sharing one would fill together. PartMaterial sets just paint and fill, so the primer
    // is added here.
    parts.wallMaterial = PartMaterial(style.wallColor, style.wallFill);
    parts.wallMaterial->SetColor("_BaseColor", TeamPalette::kWallPrimer);
    parts.doorMaterial = PartMaterial(style.doorColor, style.doorFill);
    parts.doorMaterial->SetColor("_BaseColor", TeamPalette::kDoorPrimer);
    parts.roofMaterial = PartMaterial(style.roofColor, style.roofFill);
    parts.roofMaterial->SetColor("_BaseColor", TeamPalette::kRoofPrimer);

    parts.wall = Part(root, kWall, {0, s.height / 2, -s.depth / 2}, {s.width, s.height, s.depth},
                      box_, parts.wallMaterial);
    // The roof's ridge runs front to back, so its gable faces the camera; it overhangs the walls.
    const float overhang = 0.3f;
    // The quarter turn about y swaps the horizontal axes, so the scale's x carries the depth and
    // its z the width. For the Cottage that is 2.8 + 0.6 = 3.4 by 3.3 + 0.6 = 3.9, with the roof
    // spanning heights 2.4 to 3.9.
    parts.roof = Part(root, kRoof, {0, s.height + s.roofHeight / 2, -s.depth / 2},
                      {s.depth + overhang * 2, s.roofHeight, s.width + overhang * 2}, prism_,
                      parts.roofMaterial, {0, 90, 0});
    // The share is signed: the Bungalow's -0.22 of a width of 4.0 puts the door at x = -0.88, and
    // the frame, step and awning follow it.
    const float doorX = s.width * look.doorShare;
    const float doorH = look.doorHeight;
    // The door's front is at z = 0.08 and its frame's at 0.035, so the frame shows as a border,
    // 0.1 wide at either side.
    parts.door = Part(root, kDoor, {doorX, doorH / 2 + 0.02f, 0.04f}, {0.85f, doorH, 0.08f}, box_,
                      parts.doorMaterial);
    Part(root, "DoorFrame", {doorX, doorH / 2 + 0.05f, 0.015f}, {1.05f, doorH + 0.12f, 0.04f}, box_,
         d.trim);
    Part(root, "Doorstep", {doorX, 0.05f, 0.25f}, {1.3f, 0.1f, 0.5f}, box_, d.step);

    // The index is not checked, so windowCount must stay within the array's three entries.
    for (int i = 0; i < look.windowCount; ++i) {
        const HouseWindow& w = look.windows[static_cast<std::size_t>(i)];
        Window(root, box_, w.x, w.y, w.w, w.h);
    }
    if (look.floorTrimY > 0)
        Part(root, "FloorTrim", {0, look.floorTrimY, 0.03f}, {s.width + 0.02f, 0.1f, 0.06f}, box_,
             d.trim);
    if (look.awning)
        Part(root, "Awning", {doorX, doorH + 0.25f, 0.35f}, {1.4f, 0.08f, 0.7f}, box_, d.trim);
    // For the Cottage the centre is at 2.4 + 1.5 * 0.85 = 3.675, so a chimney 1.1 high ends at
    // 4.225, above the ridge at 3.9.
    if (look.chimneyWidth > 0)
        Part(root, "Chimney",
             {look.chimneyX, s.height + s.roofHeight * look.chimneyRise,
              -s.depth * look.chimneyBack},
             {look.chimneyWidth, look.chimneyHeight, look.chimneyWidth}, box_, d.brick);
    // A soft contact shadow a little larger than the footprint.
    Part(root, "Shadow", {0, 0.02f, -s.depth / 2}, {s.width + 0.9f, 1, s.depth + 0.9f}, pane_,
         d.shadow);
    parts.markerPoint = {0, s.top() + 1.0f, 0.4f};
    return parts;
}

engine::Prefab HouseBuilder::Template(HouseShape shape) {
    // Held by a shared pointer that the function below captures, so the meshes outlive this call
    // and are reused for every house the prefab makes.
    auto builder = std::make_shared<HouseBuilder>();
    const std::string name(HouseShapeOf(shape).name);
    return engine::Prefab(name, [builder, shape](GameObject& root) {
        const HouseSize s = Size(shape);
        HouseStyle style;
        style.shape = shape;
        style.wallColor = TeamPalette::kWallDefault;
        style.doorColor = TeamPalette::kDoorDefault;
        // The wall keeps the style's default fill of -0.01 and is built as bare primer; the door,
        // filled here, and the roof, at 1.01 by default, are built fully painted.
        style.doorFill = 1.01f;
        style.roofColor = TeamPalette::kRoofDefault;
        const HouseParts parts = builder->Build(root, style);
        auto& house = root.AddComponent<HouseManager>();
        house.wall = parts.wall;
        house.door = parts.door;
        house.roof = parts.roof;

        GameObject& collider = Node(root, kCollider, {0, 0, 0});
        // Replaces the layer Node copied from the root. The box below keeps its back on the wall's
        // back and moves just the front: for the Cottage it is 2.86 deep, centred at z = -1.37,
        // and so runs from -2.8 to 0.06.
        collider.layer = kColliderLayer;
        collider.AddComponent<engine::BoxCollider>(
            engine::BoxColliderDef{.size = {s.width, s.height, s.depth + kColliderReach},
                                   .center = {0, s.height / 2, (kColliderReach - s.depth) / 2}});

        // The marker: the team mark on a dark disc, the percentage above it in bold outlined text.
        GameObject& marker = Node(root, "Marker", parts.markerPoint);
        // The small negative z offsets put the disc, and the plate further down, behind the mark
        // and the labels as seen from the camera on the +z side.
        auto& backing =
            Node(marker, "Backing", {0, 0, -0.04f}).AddComponent<engine::SpriteRenderer>();
        backing.sprite = engine::IconFactory::CircleSprite(128);
        backing.color = Color(0.08f, 0.08f, 0.12f, 0.8f);
        backing.size = {1.0f, 1.0f};
        backing.faceCamera = true;
        auto& mark = Node(marker, "Mark", {0, 0, 0}).AddComponent<engine::SpriteRenderer>();
        mark.sprite = TeamPalette::TeamMark(2);
        mark.size = {0.72f, 0.72f};
        mark.faceCamera = true;
        // Fills the manager's plain text reference but starts inactive, because it sits exactly
        // where the percentage label is and the two would overlap.
        auto& plain = Node(marker, "Text", {0, 0.85f, 0}).AddComponent<engine::TextLabel>();
        plain.fontSize = 0.6f;
        plain.gameObject().SetActive(false);
        auto& percent =
            Node(marker, "Percent", {0, 0.85f, 0}).AddComponent<engine::RichTextLabel>();
        percent.fontSize = 0.62f;
        percent.bold = true;
        percent.outlineWidth = 0.28f;
        percent.text = "0%";
        // Which part the percentage is of, under it, and one plate behind both that contrasts
        // with their colour whatever lies behind the house.
        auto& part = Node(marker, "Part", {0, 0.36f, 0}).AddComponent<engine::TextLabel>();
        part.fontSize = 0.3f;
        part.bold = true;
        // A starting word; the badge replaces it when the house's current part is another one.
        part.text = "WALL";
        auto& plate =
            Node(marker, "Plate", {0, 0.7f, -0.05f}).AddComponent<engine::SpriteRenderer>();
        plate.sprite = engine::IconFactory::RoundedRectSprite(128, 64, 30);
        plate.faceCamera = true;
        auto& plating = marker.AddComponent<LabelPlate>();
        plating.label = engine::Ref<engine::TextLabel>(percent);
        plating.plate = plate;
        plating.extraLines = 0.75f;
        plating.charWidth = 0.62f;
        auto& badge = marker.AddComponent<HouseBadge>();
        badge.house = house;
        badge.percent = engine::Ref<engine::TextLabel>(percent);
        badge.part = part;
        badge.mark = mark;
        badge.disc = backing;
        // The manager gets the very objects the badge reads, so a colour it writes to the
        // percentage or the mark reaches the part label and the disc through the badge.
        house.notification = marker.transform();
        house.notificationText = plain;
        house.notificationTextTMP = percent;
        house.notificationSprite = mark;

        auto& splatter = Node(root, "Splatter", {0, s.height * 0.45f, 0.3f})
                             .AddComponent<engine::ParticleSystem>();
        splatter.looping = true;
        // At 45 a second, each living 0.55 s, about 25 particles are alive at once, well under the
        // cap of 80.
        splatter.rateOverTime = 45;
        splatter.startLifetime = 0.55f;
        splatter.startSpeed = 2.6f;
        splatter.startSize = 0.17f;
        splatter.gravityModifier = 0.9f;
        splatter.shapeAngle = 55;
        splatter.shapeRadius = 0.5f;
        splatter.maxParticles = 80;
        house.splatterParticles = splatter;
        auto& splats = root.AddComponent<WallSplats>();
        splats.splatter = splatter;
        splats.wall = parts.wall;
        // Must be the built wall's height, since the splats multiply the fill share by it to find
        // the paint line. The sideways spread of 0.38 of the width, 1.25 on the Cottage against a
        // half width of 1.65, keeps splat centres off the wall's edges.
        splats.wallHeight = s.height;
        splats.spreadX = s.width * 0.38f;
    });
}

std::shared_ptr<Material> HouseBuilder::PartMaterial(Color paint, float fill) {
    auto m = std::make_shared<Material>(ShaderKind::CutoffFill);
    m->SetColor("_Color", paint);
    m->SetFloat("_Cutoff", fill);
    return m;
}

}  // namespace scenes
