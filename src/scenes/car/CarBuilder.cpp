#include "scenes/car/CarBuilder.h"

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::Vector3;

engine::MeshRenderer& Part(GameObject& root, const char* name, Vector3 at, Vector3 scale, Vector3 euler,
                           const std::shared_ptr<engine::Mesh>& mesh,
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
    using engine::Material;
    using engine::ShaderKind;
    CarParts parts;
    parts.paintMaterial = Material::Create(ShaderKind::Lit, style.paint);
    const auto glass = Material::Create(ShaderKind::Lit, style.glass);
    const auto tyre = Material::Create(ShaderKind::Lit, style.tyre);
    parts.body = engine::Ref<engine::MeshRenderer>(
        Part(root, "Body", {0, 0.55f, 0}, {2.6f, 0.6f, 1.3f}, {}, box_, parts.paintMaterial));
    Part(root, "Cabin", {-0.15f, 1.05f, 0}, {1.4f, 0.5f, 1.15f}, {}, box_, glass);
    for (float x : {-0.85f, 0.85f})
        for (float z : {-0.65f, 0.65f}) Part(root, "Wheel", {x, 0.3f, z}, Vector3::one(), {90, 0, 0}, wheel_, tyre);
    if (style.blobShadow) root.AddComponent<engine::BlobShadow>().radius = 1.3f;
    return parts;
}

}  // namespace scenes
