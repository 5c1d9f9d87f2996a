#include "scenes/house/HouseBuilder.h"

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::Vector3;

engine::MeshRenderer& Part(GameObject& root, const char* name, Vector3 at, Vector3 scale,
                           const std::shared_ptr<engine::Mesh>& mesh,
                           const std::shared_ptr<engine::Material>& material) {
    GameObject& go = root.scene().CreateGameObject(name, &root.transform());
    go.layer = root.layer;
    go.transform().SetLocalPosition(at);
    go.transform().SetLocalScale(scale);
    return go.AddComponent<engine::MeshRenderer>(mesh, material);
}

}  // namespace

HouseBuilder::HouseBuilder() : box_(engine::MeshFactory::Box()), prism_(engine::MeshFactory::Prism()) {}

HouseParts HouseBuilder::Build(GameObject& root, const HouseStyle& style) const {
    HouseParts parts;
    parts.wallMaterial = PartMaterial(style.wallColor, style.wallFill);
    parts.doorMaterial = PartMaterial(style.doorColor, style.doorFill);
    parts.roofMaterial = PartMaterial(style.roofColor, style.roofFill);
    parts.wall = engine::Ref<engine::MeshRenderer>(
        Part(root, kWall, {0, 1.25f, 0}, {3, 2.5f, 2.5f}, box_, parts.wallMaterial));
    parts.door = engine::Ref<engine::MeshRenderer>(
        Part(root, kDoor, {0, 0.65f, -1.27f}, {0.8f, 1.3f, 0.06f}, box_, parts.doorMaterial));
    parts.roof = engine::Ref<engine::MeshRenderer>(
        Part(root, kRoof, {0, 3.1f, 0}, {3.4f, 1.2f, 2.9f}, prism_, parts.roofMaterial));
    return parts;
}

std::shared_ptr<engine::Material> HouseBuilder::PartMaterial(engine::Color paint, float fill) {
    auto m = std::make_shared<engine::Material>(engine::ShaderKind::HousePart);
    m->SetColor("_Color", paint);
    m->SetFloat("_Cutoff", fill);
    return m;
}

}  // namespace scenes
