#include "scenes/bucket/BucketBuilder.h"

#include <cmath>

#include "core/data/Constants.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Time.h"
#include "race/SetBucketColor.h"
#include "scenes/palette/TeamPalette.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

GameObject& Node(GameObject& parent, const char* name, Vector3 at,
                 Vector3 euler = Vector3::zero()) {
    GameObject& go = parent.scene().CreateGameObject(name, &parent.transform());
    go.layer = parent.layer;
    go.transform().SetLocalPosition(at);
    go.transform().SetLocalEulerAngles(euler);
    return go;
}

// Why these: a bob of 12 cm at about one cycle a second and a slow turn are enough to catch
// the eye from across the block without looking jittery.
constexpr float kBobHeight = 0.12f;
constexpr float kBobSpeed = 6.0f;
constexpr float kTurnDegreesPerSecond = 70;
constexpr float kPailRest = 0.02f;

}  // namespace

void BucketDressing::Update() {
    const float t = time().time;
    // Each bucket's phase comes from where it stands, so the field does not bob in step.
    const Vector3 at = transform().position();
    const float phase = at.x * 1.7f + at.z * 0.9f;
    if (pail) {
        pail->SetLocalPosition(
            {0, kPailRest + kBobHeight * (0.5f + 0.5f * std::sin(t * kBobSpeed * 0.5f + phase)),
             0});
        pail->SetLocalEulerAngles(
            {0, std::fmod(t * kTurnDegreesPerSecond + phase * 40, 360.0f), 0});
    }
    if (!bucket) return;
    const Color paint = bucket->bucketColor;
    if (glow) glow->SetColor("_Color", paint.WithAlpha(0.32f + 0.14f * std::sin(t * 4 + phase)));
    if (mark) {
        const std::string& tag = gameObject().tag;
        const int owner = tag == "Player" ? Constants::PLAYER_INDEX
                          : tag == "AI_0" ? Constants::AI_0_INDEX
                          : tag == "AI_1" ? Constants::AI_1_INDEX
                                          : -1;
        mark->SetEnabled(owner >= 0);
        if (owner >= 0) mark->sprite = TeamPalette::TeamMark(owner);
    }
}

// Sides of the pail's round parts: a level shows a couple of hundred pails a few dozen pixels
// wide, and the driver's memory and time grow with every triangle drawn.
constexpr int kSides = 12;

BucketBuilder::BucketBuilder()
    : body_(std::make_shared<engine::Mesh>()),
      handle_(std::make_shared<engine::Mesh>()),
      disc_(engine::MeshFactory::Disc(0.6f, kSides)),
      metal_(engine::Material::Create(engine::ShaderKind::Lit, Color(0.82f, 0.84f, 0.88f))) {
    body_->name = "BucketBody";
    body_->Append(*engine::MeshFactory::Cylinder(0.3f, 0.5f, kSides), {0, 0.25f, 0});
    // The paint fills the pail to a little above its rim, so that from the camera's height the
    // top of every pail shows the paint's colour, not the metal.
    body_->Append(*engine::MeshFactory::Cylinder(0.31f, 0.04f, kSides), {0, 0.54f, 0});
    body_->Append(*engine::MeshFactory::Sphere(0.07f, 6, 4), {0.3f, 0.36f, 0.05f});
    handle_->name = "BucketHandle";
    const auto bar = engine::MeshFactory::Box();
    handle_->Append(*engine::MeshFactory::Cylinder(0.335f, 0.07f, kSides), {0, 0.49f, 0});
    for (float side : {-1.0f, 1.0f})
        handle_->Append(*bar, {side * 0.3f, 0.68f, 0}, {0.035f, 0.36f, 0.035f});
    handle_->Append(*bar, {0, 0.85f, 0}, {0.64f, 0.045f, 0.045f});
}

BucketParts BucketBuilder::Build(GameObject& root, Color paint) const {
    BucketParts parts;
    root.AddComponent<engine::BoxCollider>(engine::BoxColliderDef{
        .size = {0.9f, 1.0f, 0.9f}, .center = {0, 0.5f, 0}, .isTrigger = true});
    auto& bucket = root.AddComponent<SetBucketColor>();
    bucket.bucketColor = paint;
    parts.bucket = bucket;

    // The pail comes first among the children and its body first among the pail's: that body
    // (with the paint showing at its top and a drip down its side) is the renderer the bucket
    // colours; rim and handle are one metal piece.
    GameObject& pail = Node(root, "Pail", {0, kPailRest, 0});
    auto paintMaterial = engine::Material::Create(engine::ShaderKind::Lit, paint);
    parts.body = Node(pail, "Body", Vector3::zero())
                     .AddComponent<engine::MeshRenderer>(body_, paintMaterial);
    Node(pail, "Handle", Vector3::zero()).AddComponent<engine::MeshRenderer>(handle_, metal_);

    auto glow = engine::Material::Create(engine::ShaderKind::Unlit, paint.WithAlpha(0.35f));
    Node(root, "Glow", {0, 0.025f, 0}).AddComponent<engine::MeshRenderer>(disc_, glow);
    auto& mark = Node(root, "Mark", {0, 1.35f, 0}).AddComponent<engine::SpriteRenderer>();
    mark.size = {0.42f, 0.42f};
    mark.faceCamera = true;
    mark.SetEnabled(false);
    root.AddComponent<engine::BlobShadow>().radius = 0.34f;

    auto& dressing = root.AddComponent<BucketDressing>();
    dressing.bucket = bucket;
    dressing.pail = pail.transform();
    dressing.mark = mark;
    dressing.glow = glow;
    return parts;
}

}  // namespace scenes
