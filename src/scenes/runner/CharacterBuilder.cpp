/*
 * Assembles a character from primitive meshes as a small tree of nodes. Bones are empty nodes
 * placed at the joints, and the visible meshes hang below them as separate children, so turning a
 * bone swings its mesh about the joint. The constructor makes the meshes once; Build then adds new
 * nodes and new materials on every call, so characters share shapes but can be recoloured
 * separately. The returned parts are the handles for later changes of colour and paint level.
 */
#include "scenes/runner/CharacterBuilder.h"

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"

namespace scenes {

using namespace engine;

namespace {

// The layer is copied from the parent at creation, so it passes down the tree from the root; the
// root's layer must be set before Build.
GameObject& Child(GameObject& parent, const char* name, Vector3 localPosition) {
    GameObject& go = parent.scene().CreateGameObject(name, &parent.transform());
    go.layer = parent.layer;
    go.transform().SetLocalPosition(localPosition);
    return go;
}

MeshRenderer& Part(GameObject& parent, const char* name, Vector3 at,
                   const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material) {
    return Child(parent, name, at).AddComponent<MeshRenderer>(mesh, material);
}

}  // namespace

CharacterBuilder::CharacterBuilder()
    : torso_(MeshFactory::Capsule(0.27f, 0.78f, 12)),
      head_(MeshFactory::Sphere(0.23f, 14, 9)),
      limb_(MeshFactory::Capsule(0.085f, 0.56f, 8)),
      leg_(MeshFactory::Capsule(0.105f, 0.8f, 8)),
      eye_(MeshFactory::Sphere(0.035f, 6, 4)),
      gunBody_(MeshFactory::Box({0.1f, 0.3f, 0.14f})),
      nozzle_(MeshFactory::Cylinder(0.035f, 0.14f, 8)),
      tank_(MeshFactory::Cylinder(0.17f, 0.5f, 14)),
      column_(std::make_shared<Mesh>()) {
    // The paint column grows upwards from its node, so its mesh starts at y = 0.
    column_->name = "PaintColumn";
    // The cylinder is 0.46 tall and centred, so lifting it by half, 0.23, makes it span y = 0 to
    // 0.46. Scaling the node in y then moves only the top.
    column_->Append(*MeshFactory::Cylinder(0.14f, 0.46f, 14), {0, 0.23f, 0});
}

// Nothing here looks for parts already built, so a second call on the same root adds a second set.
CharacterParts CharacterBuilder::Build(GameObject& root, const CharacterStyle& style) const {
    CharacterParts parts;
    parts.bodyMaterial = Material::Create(ShaderKind::Lit, style.bodyColor);
    parts.gunMaterial = Material::Create(ShaderKind::Lit, style.gunColor);
    parts.paintMaterial = Material::Create(ShaderKind::Lit, style.paintColor);
    auto skin = Material::Create(ShaderKind::Lit, style.skinColor);
    auto dark = Material::Create(ShaderKind::Unlit, Color(0.08f, 0.08f, 0.1f));
    auto shell = Material::Create(ShaderKind::Lit, style.containerColor);

    GameObject& body = Child(root, kBody, {0, 0.82f, 0});
    parts.body = Ref<MeshRenderer>(Part(body, "Torso", {0, 0.36f, 0}, torso_, parts.bodyMaterial));

    GameObject& head = Child(body, kHead, {0, 0.8f, 0});
    Part(head, "Face", {0, 0.18f, 0}, head_, skin);
    Part(head, "EyeL", {-0.08f, 0.22f, 0.2f}, eye_, dark);
    Part(head, "EyeR", {0.08f, 0.22f, 0.2f}, eye_, dark);

    // The arm's node is the shoulder, and its mesh is centred 0.24 below it.
    GameObject& armL = Child(body, kArmL, {-0.35f, 0.62f, 0});
    Part(armL, "UpperArmL", {0, -0.24f, 0}, limb_, parts.bodyMaterial);
    GameObject& armR = Child(body, kArmR, {0.35f, 0.62f, 0});
    Part(armR, "UpperArmR", {0, -0.24f, 0}, limb_, parts.bodyMaterial);

    // A child of the right arm, so the gun and nozzle follow that arm in every pose without being
    // posed themselves.
    GameObject& gun = Child(armR, kGun, {0, -0.5f, 0.06f});
    parts.gun = Ref<MeshRenderer>(Part(gun, "GunBody", {0, -0.1f, 0}, gunBody_, parts.gunMaterial));
    Part(gun, "Nozzle", {0, -0.3f, 0}, nozzle_, parts.gunMaterial);

    // The legs hang from the root, not the body, so they stay planted when a pose leans or lowers
    // the body. A pose that lifts the whole character must move them too.
    GameObject& legL = Child(root, kLegL, {-0.13f, 0.84f, 0});
    Part(legL, "ThighL", {0, -0.42f, 0}, leg_, parts.bodyMaterial);
    GameObject& legR = Child(root, kLegR, {0.13f, 0.84f, 0});
    Part(legR, "ThighR", {0, -0.42f, 0}, leg_, parts.bodyMaterial);

    GameObject& container = Child(body, kContainer, {0, 0.42f, -0.36f});
    // Starts at -0.23 in the container, so a full column ends at +0.23, inside the tank's 0.5
    // height; at y scale 0.5 its top is at the container's centre.
    GameObject& column = Child(container, kPaintColumn, {0, -0.23f, 0});
    column.transform().SetLocalScale({1, 0, 1});
    parts.paintColumn =
        Ref<MeshRenderer>(column.AddComponent<MeshRenderer>(column_, parts.paintMaterial));
    parts.paintLevel = Ref<Transform>(column.transform());
    Part(container, "Tank", {0, 0, 0}, tank_, shell);

    // A root that already has a shadow keeps it and gets no second one.
    if (style.blobShadow && root.GetComponent<BlobShadow>() == nullptr)
        root.AddComponent<BlobShadow>();
    return parts;
}

}  // namespace scenes
