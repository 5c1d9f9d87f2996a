#include "scenes/bucket/BucketBuilder.h"

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"

namespace scenes {

BucketBuilder::BucketBuilder() : drum_(engine::MeshFactory::Cylinder(0.3f, 0.5f)) {}

engine::Ref<engine::MeshRenderer> BucketBuilder::Build(engine::GameObject& root, engine::Color paint) const {
    engine::GameObject& drum = root.scene().CreateGameObject("Drum", &root.transform());
    drum.layer = root.layer;
    drum.transform().SetLocalPosition({0, 0.25f, 0});
    return engine::Ref<engine::MeshRenderer>(drum.AddComponent<engine::MeshRenderer>(
        drum_, engine::Material::Create(engine::ShaderKind::Lit, paint)));
}

}  // namespace scenes
