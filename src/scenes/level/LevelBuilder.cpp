#include "scenes/level/LevelBuilder.h"

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/bucket/BucketBuilder.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::Vector3;

GameObject& Place(engine::Scene& s, const char* name, Vector3 position, Vector3 euler = Vector3::zero()) {
    GameObject& go = s.CreateGameObject(name);
    go.transform().SetLocalPosition(position);
    go.transform().SetLocalEulerAngles(euler);
    return go;
}

}  // namespace

LevelParts LevelBuilder::Build(engine::Scene& s, const LevelDef& def) {
    using engine::Material;
    using engine::MeshFactory;
    using engine::MeshRenderer;
    using engine::ShaderKind;
    LevelParts parts;
    GameObject& camera = Place(s, "Main Camera", def.cameraPosition, def.cameraEuler);
    camera.tag = "MainCamera";
    auto& cam = camera.AddComponent<engine::Camera>();
    cam.fieldOfView = def.cameraFov;
    cam.backgroundColor = def.sky;
    parts.camera = engine::Ref<engine::Camera>(cam);
    Place(s, "Sun", Vector3::zero(), def.sunEuler).AddComponent<engine::Light>();
    Place(s, "Ground", Vector3::zero())
        .AddComponent<MeshRenderer>(MeshFactory::Plane(def.groundSize.x, def.groundSize.y),
                                    Material::Create(ShaderKind::Lit, def.groundColor));
    Place(s, "Road", {0, 0.01f, def.roadZ})
        .AddComponent<MeshRenderer>(MeshFactory::Plane(def.groundSize.x, def.roadWidth),
                                    Material::Create(ShaderKind::Lit, def.roadColor));
    const HouseBuilder houses;
    for (const HousePlacement& h : def.houses) {
        GameObject& root = Place(s, "House", h.position);
        parts.houseRoots.emplace_back(root);
        parts.houses.push_back(houses.Build(root, h.style));
    }
    const BucketBuilder buckets;
    for (const BucketPlacement& b : def.buckets) {
        GameObject& root = Place(s, "Bucket", b.position);
        buckets.Build(root, b.paint);
        parts.buckets.emplace_back(root);
    }
    const CarBuilder cars;
    for (const CarPlacement& c : def.cars) {
        GameObject& root = Place(s, "Car", c.position);
        cars.Build(root, c.style);
        parts.cars.emplace_back(root);
    }
    return parts;
}

LevelDef LevelBuilder::TownBlock(const engine::Color (&palette)[3]) {
    LevelDef def;
    for (int i = 0; i < 3; ++i)
        def.houses.push_back({{static_cast<float>(i - 1) * 5, 0, 6},
                              {.wallColor = palette[i], .wallFill = -0.01f + 0.3f * static_cast<float>(i)}});
    for (int b = 0; b < 6; ++b)
        def.buckets.push_back(
            {{static_cast<float>(b % 3) * 3.2f - 3.2f, 0, b < 3 ? -1.0f : -5.5f}, palette[b % 3]});
    def.cars.push_back({{-12, 0, def.roadZ}, {}});
    return def;
}

}  // namespace scenes
