/*
 * Turns one table of seven bones, measured for a 1.8 m body, into a runner's ragdoll of the wanted
 * height, bare or dressed. Build, Template and Dressed pass that table to the engine's builder
 * with the scale that Scaled works out. Dressed then hangs meshes on the finished bones at the
 * same scale, so body and clothes keep matching. The bones must exist before they are dressed,
 * because the clothes find them by name.
 */
#include "scenes/runner/RunnerRagdoll.h"

#include <memory>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/ObjectPool.h"
#include "engine/object/Scene.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/RagdollBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "race/RagdollManager.h"

namespace scenes {
namespace {

using engine::RagdollBoneDef;

// The bone table and the clothes are both measured against this height, so changing it alone would
// resize every runner.
constexpr float kReferenceHeight = 1.8f;

// In metres for a 1.8 m body, relative to the pelvis centre. The legs and arms stand clear of
// each other so that no two unjoined bones start overlapping (which would throw them apart on
// the first step).
constexpr RagdollBoneDef kBones[] = {
    {"Pelvis", {0, 0, 0}, 0.14f, 0.40f, 0, 0.15f, -1, {}, 0, 0},
    {"Chest", {0, 0.42f, 0}, 0.18f, 0.50f, 1, 0.30f, 0, {0, -0.22f, 0}, 25, 15},
    {"Head", {0, 0.82f, 0}, 0.13f, 0.30f, 1, 0.08f, 1, {0, -0.15f, 0}, 35, 35},
    {"LeftLeg", {-0.12f, -0.50f, 0}, 0.09f, 0.85f, 1, 0.14f, 0, {0, 0.40f, 0}, 50, 10},
    {"RightLeg", {0.12f, -0.50f, 0}, 0.09f, 0.85f, 1, 0.14f, 0, {0, 0.40f, 0}, 50, 10},
    {"LeftArm", {-0.30f, 0.35f, 0}, 0.07f, 0.70f, 1, 0.095f, 1, {0, 0.33f, 0}, 70, 20},
    {"RightArm", {0.30f, 0.35f, 0}, 0.07f, 0.70f, 1, 0.095f, 1, {0, 0.33f, 0}, 70, 20},
};

// A height of 0.9 gives scale 0.5, while zero or a negative height falls back to 1, the table's
// own size. Mass is passed on as given, so a taller runner is no heavier unless the caller asks
// for it.
engine::RagdollDef Scaled(const RunnerRagdollDef& def) {
    return {.scale = def.height > 0 ? def.height / kReferenceHeight : 1.0f,
            .mass = def.mass,
            .layer = def.layer};
}

// What the bones wear, in metres of the 1.8 m body, in each bone's own space (upright,
// facing +z). One set of meshes serves every copy of a template.
struct Clothes {
    // Hips and torso are slightly thicker than their bones, 0.15 against 0.14 and 0.2 against
    // 0.18.
    std::shared_ptr<engine::Mesh> hips = engine::MeshFactory::Capsule(0.15f, 0.44f, 12);
    std::shared_ptr<engine::Mesh> torso = engine::MeshFactory::Capsule(0.2f, 0.64f, 12);
    std::shared_ptr<engine::Mesh> head = engine::MeshFactory::Sphere(0.17f, 14, 9);
    std::shared_ptr<engine::Mesh> eye = engine::MeshFactory::Sphere(0.03f, 6, 4);
    std::shared_ptr<engine::Mesh> arm = engine::MeshFactory::Capsule(0.08f, 0.62f, 8);
    std::shared_ptr<engine::Mesh> hand = engine::MeshFactory::Sphere(0.07f, 8, 6);
    std::shared_ptr<engine::Mesh> leg = engine::MeshFactory::Capsule(0.1f, 0.84f, 8);
    std::shared_ptr<engine::Mesh> shoe = engine::MeshFactory::Box({0.16f, 0.1f, 0.26f});
    std::shared_ptr<engine::Mesh> gunBody = engine::MeshFactory::Box({0.1f, 0.3f, 0.14f});
    std::shared_ptr<engine::Mesh> nozzle = engine::MeshFactory::Cylinder(0.035f, 0.14f, 8);
    std::shared_ptr<engine::Mesh> tank = engine::MeshFactory::Cylinder(0.16f, 0.46f, 14);
};

engine::MeshRenderer& Wear(engine::GameObject& bone, const char* name, engine::Vector3 at,
                           engine::Vector3 euler, float scale,
                           const std::shared_ptr<engine::Mesh>& mesh,
                           const std::shared_ptr<engine::Material>& material) {
    engine::GameObject& go = bone.scene().CreateGameObject(name, &bone.transform());
    // Layer filters then treat the garment like the bone it hangs on.
    go.layer = bone.layer;
    go.transform().SetLocalPosition(at * scale);
    go.transform().SetLocalEulerAngles(euler);
    go.transform().SetLocalScale(engine::Vector3::one() * scale);
    return go.AddComponent<engine::MeshRenderer>(mesh, material);
}

// Looks only at the root and its direct children. A bone nested deeper gives null, and Dress then
// leaves out that bone's clothes without an error.
engine::GameObject* Bone(engine::GameObject& root, const char* name) {
    if (root.name == name) return &root;
    for (std::size_t i = 0; i < root.transform().childCount(); ++i) {
        engine::GameObject& child = root.transform().GetChild(i).gameObject();
        if (child.name == name) return &child;
    }
    return nullptr;
}

void Dress(engine::GameObject& root, const Clothes& clothes, const CharacterStyle& look, float s) {
    using engine::Material;
    using engine::ShaderKind;
    // Materials belong to the copy: its gun takes the paint of the runner it came from.
    const auto overalls = Material::Create(ShaderKind::Lit, look.bodyColor);
    const auto gun = Material::Create(ShaderKind::Lit, look.gunColor);
    const auto skin = Material::Create(ShaderKind::Lit, look.skinColor);
    const auto dark = Material::Create(ShaderKind::Unlit, engine::Color(0.08f, 0.08f, 0.1f));
    const auto shell = Material::Create(ShaderKind::Lit, look.containerColor);
    auto& manager = root.AddComponent<RagdollManager>();
    // Finds the component only because the bones were built before this call.
    manager.ragdoll = root.GetComponent<engine::Ragdoll>();

    // The pelvis is the root itself, so it needs no lookup. The quarter turn about z lays the
    // capsule across the body.
    Wear(root, "Hips", {}, {0, 0, 90}, s, clothes.hips, overalls);
    if (engine::GameObject* chest = Bone(root, RunnerRagdoll::kChest)) {
        // Hips, torso, sleeves and trousers share one material object, and the torso's renderer is
        // the one the manager is given.
        manager.playerMesh = Wear(*chest, "Torso", {0, 0.02f, 0}, {}, s, clothes.torso, overalls);
        // Behind the back, since the body faces +z. With radius 0.16 the tank reaches forward to z
        // = -0.14, sinking 0.06 into the torso's 0.2 so that no gap shows.
        Wear(*chest, "Tank", {0, 0.06f, -0.3f}, {}, s, clothes.tank, shell);
    }
    if (engine::GameObject* head = Bone(root, RunnerRagdoll::kHead)) {
        Wear(*head, "Face", {0, 0.03f, 0}, {}, s, clothes.head, skin);
        // The eye's centre lies about 0.168 from the face's centre, just inside the 0.17 sphere,
        // so roughly half of it shows.
        Wear(*head, "EyeL", {-0.065f, 0.07f, 0.15f}, {}, s, clothes.eye, dark);
        Wear(*head, "EyeR", {0.065f, 0.07f, 0.15f}, {}, s, clothes.eye, dark);
    }
    for (const char* name : {"LeftArm", "RightArm"})
        if (engine::GameObject* arm = Bone(root, name)) {
            Wear(*arm, "Sleeve", {}, {}, s, clothes.arm, overalls);
            Wear(*arm, "Hand", {0, -0.33f, 0}, {}, s, clothes.hand, skin);
        }
    if (engine::GameObject* arm = Bone(root, RunnerRagdoll::kRightArm)) {
        manager.gunMesh = Wear(*arm, "GunBody", {0, -0.42f, 0.08f}, {}, s, clothes.gunBody, gun);
        // Spans y from -0.53 to -0.67 and so overlaps the gun body, which ends at -0.57.
        Wear(*arm, "Nozzle", {0, -0.6f, 0.08f}, {}, s, clothes.nozzle, gun);
    }
    for (const char* name : {"LeftLeg", "RightLeg"})
        if (engine::GameObject* leg = Bone(root, name)) {
            Wear(*leg, "Trouser", {}, {}, s, clothes.leg, overalls);
            // Set forward by 0.05, so the toe reaches z = 0.18 and the heel only -0.08.
            Wear(*leg, "Shoe", {0, -0.42f, 0.05f}, {}, s, clothes.shoe, dark);
        }
}

}  // namespace

engine::Ragdoll& RunnerRagdoll::Build(engine::GameObject& root, const RunnerRagdollDef& def) {
    return engine::RagdollBuilder::Build(root, kBones, Scaled(def));
}

engine::Prefab RunnerRagdoll::Template(std::string name, RunnerRagdollDef def) {
    return engine::RagdollBuilder::Template(std::move(name), kBones, Scaled(def));
}

engine::ObjectPool& RunnerRagdoll::Pool(engine::Scene& scene, const engine::Prefab& body,
                                        int ahead) {
    engine::GameObject& holder = scene.CreateGameObject(body.name() + " pool");
    return holder.AddComponent<engine::ObjectPool>(
        engine::ObjectPoolDef{.prefab = body, .prewarm = ahead});
}

engine::Prefab RunnerRagdoll::Dressed(std::string name, CharacterStyle look, RunnerRagdollDef def) {
    // The meshes are made once, when the template is created, and the lambda shares their
    // ownership, so they live as long as the template needs them. Look and def are captured by
    // value, so later changes to the caller's own copies have no effect.
    return engine::Prefab(std::move(name), [clothes = std::make_shared<const Clothes>(), look,
                                            def](engine::GameObject& root) {
        const engine::RagdollDef scaled = Scaled(def);
        engine::RagdollBuilder::Build(root, kBones, scaled);
        Dress(root, *clothes, look, scaled.scale);
        // Comes last because Dress is what adds the manager, and the bones must already stand in
        // their built pose.
        if (auto* manager = root.GetComponent<RagdollManager>()) manager->KeepBuiltPose();
    });
}

}  // namespace scenes
