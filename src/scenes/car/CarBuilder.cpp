/*
 * Assembles a car from scaled boxes and cylinders hung under a root object. Build makes fresh
 * materials from the style and hands them, with the builder's shared meshes, to Part, which
 * creates one child per piece. BuildVehicle starts from the same parts, then gives the root a
 * kinematic body, one collider round the car and the movement that drives it. The returned parts
 * let a caller repaint the car later.
 */
#include "scenes/car/CarBuilder.h"

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "race/CarMovement.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::Vector3;

engine::MeshRenderer& Part(GameObject& root, const char* name, Vector3 at, Vector3 scale,
                           Vector3 euler, const std::shared_ptr<engine::Mesh>& mesh,
                           const std::shared_ptr<engine::Material>& material) {
    GameObject& go = root.scene().CreateGameObject(name, &root.transform());
    go.layer = root.layer;
    go.transform().SetLocalPosition(at);
    go.transform().SetLocalScale(scale);
    go.transform().SetLocalEulerAngles(euler);
    return go.AddComponent<engine::MeshRenderer>(mesh, material);
}

}  // namespace

CarBuilder::CarBuilder()
    : box_(engine::MeshFactory::Box()), wheel_(engine::MeshFactory::Cylinder(0.3f, 0.25f, 12)) {}

CarParts CarBuilder::Build(GameObject& root, const CarStyle& style) const {
    using engine::Color;
    using engine::Material;
    using engine::ShaderKind;
    CarParts parts;
    parts.paintMaterial = Material::Create(ShaderKind::Lit, style.paint);
    const auto glass = Material::Create(ShaderKind::Lit, style.glass);
    const auto tyre = Material::Create(ShaderKind::Lit, style.tyre);
    parts.body = engine::Ref<engine::MeshRenderer>(
        Part(root, "Body", {0, 0.55f, 0}, {2.6f, 0.6f, 1.3f}, {}, box_, parts.paintMaterial));
    Part(root, "Cabin", {-0.15f, 1.05f, 0}, {1.4f, 0.5f, 1.15f}, {}, box_, glass);
    // Wheel centres stand 0.3 up, the same as the cylinder's radius, so the tyres just touch the
    // ground; the 90 degree turn about x lays the axles across the car.
    for (float x : {-0.85f, 0.85f})
        for (float z : {-0.65f, 0.65f})
            Part(root, "Wheel", {x, 0.3f, z}, Vector3::one(), {90, 0, 0}, wheel_, tyre);
    const auto trim = Material::Create(ShaderKind::Lit, Color(0.2f, 0.2f, 0.22f));
    const auto lamp = Material::Create(ShaderKind::Unlit, Color(1, 0.95f, 0.75f));
    const auto tail = Material::Create(ShaderKind::Unlit, Color(0.85f, 0.12f, 0.1f));
    for (float x : {-1.33f, 1.33f})
        Part(root, "Bumper", {x, 0.38f, 0}, {0.12f, 0.18f, 1.34f}, {}, box_, trim);
    for (float z : {-0.45f, 0.45f}) {
        // The body ends at x = 1.3, so a lamp 0.05 deep centred at 1.31 stands 0.035 out of it
        // instead of being buried.
        Part(root, "Headlight", {1.31f, 0.62f, z}, {0.05f, 0.14f, 0.22f}, {}, box_, lamp);
        Part(root, "Taillight", {-1.31f, 0.62f, z}, {0.05f, 0.12f, 0.2f}, {}, box_, tail);
    }
    // Shares the body's material, so a change to paintMaterial recolours both.
    Part(root, "Roof", {-0.15f, 1.32f, 0}, {1.3f, 0.06f, 1.1f}, {}, box_, parts.paintMaterial);
    if (style.blobShadow) root.AddComponent<engine::BlobShadow>().radius = 1.3f;
    return parts;
}

CarParts CarBuilder::BuildVehicle(GameObject& root, const CarStyle& style,
                                  const CarDrive& drive) const {
    CarParts parts = Build(root, style);
    root.tag = "Vehicles";
    // Set after Build, so the parts were created with the layer the root had before; the collider
    // below sits on the root itself.
    root.layer = kVehicleLayer;
    root.AddComponent<engine::Rigidbody>(
        engine::RigidbodyDef{.mass = 900, .isKinematic = true, .useGravity = false});
    // Spans heights 0.05 to 1.35 (0.7 plus or minus 0.65), ending level with the top of the roof
    // panel at 1.32 + 0.03.
    root.AddComponent<engine::BoxCollider>(
        engine::BoxColliderDef{.size = {2.7f, 1.3f, 1.35f}, .center = {0, 0.7f, 0}});
    auto& movement = root.AddComponent<CarMovement>();
    movement.posX = drive.posX;
    movement.time = drive.time;
    movement.delay = drive.delay;
    return parts;
}

}  // namespace scenes
