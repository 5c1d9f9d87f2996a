#include "scenes/PreviewScene.h"

#include <memory>
#include <string>

#include "engine/object/Layers.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/random/Random.h"
#include "engine/animation/Animator.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/CharacterBuilder.h"
#include "engine/render/CharacterPoses.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IconFactory.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VirtualJoystick.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::MeshFactory;
using engine::MeshRenderer;
using engine::Scene;
using engine::ShaderKind;
using engine::Vector3;

// Scene-editor values of the preview.
constexpr Vector3 kCameraPosition{0, 11, -12};
constexpr Vector3 kCameraEuler{42, 0, 0};
constexpr float kCameraFov = 55;
constexpr float kWalkSpeed = 4.5f;
constexpr float kAreaHalfWidth = 7.5f;
constexpr float kAreaNear = -6.5f;
constexpr float kAreaFar = 3.5f;
constexpr float kRoadZ = -3;
constexpr float kCarSpan = 12;
constexpr float kCarCrossSeconds = 4;
const Color kPalette[] = {Color(0.95f, 0.4f, 0.3f), Color(0.3f, 0.5f, 0.95f), Color(0.95f, 0.8f, 0.2f)};

// Turns its object and reports where it is once a second: a heartbeat in the log that shows
// the loop, the clock and the random source working.
class Heartbeat : public engine::Component {
protected:
    void Update() override {
        if (time().frameCount % 60 != 0) return;
        const int roll = engine::Random::Range(0, 100);
        engine::Debug::Log("frame " + std::to_string(time().frameCount) + ": roll " + std::to_string(roll));
    }
};

// Walks the painter with the "Horizontal"/"Vertical" axes of the on-screen stick (which
// follows the keys and the gamepad while nobody drags it) inside the play area, facing the
// way it goes, and switches between the idle and run poses.
class PreviewWalker : public engine::Component {
public:
    engine::Ref<engine::VirtualJoystick> joystick;

protected:
    void Update() override {
        const engine::Vector2 stick = joystick ? joystick->Axes() : engine::Vector2::zero();
        const Vector3 axes{stick.x, 0, stick.y};
        const bool moving = axes.sqrMagnitude() > 0.01f;
        if (auto* animator = gameObject().GetComponent<engine::Animator>())
            animator->Play(moving ? "Run" : "Idle");
        if (!moving) return;
        Vector3 p = transform().position() + axes * (kWalkSpeed * time().deltaTime);
        p.x = engine::Mathf::Clamp(p.x, -kAreaHalfWidth, kAreaHalfWidth);
        p.z = engine::Mathf::Clamp(p.z, kAreaNear, kAreaFar);
        transform().SetPosition(p);
        transform().SetRotation(engine::Quaternion::LookRotation(axes));
    }
};

GameObject& Place(Scene& s, const char* name, Vector3 position, Vector3 scale = Vector3::one(),
                  Vector3 euler = Vector3::zero(), engine::Transform* parent = nullptr) {
    GameObject& go = s.CreateGameObject(name, parent);
    go.transform().SetLocalPosition(position);
    go.transform().SetLocalScale(scale);
    go.transform().SetLocalEulerAngles(euler);
    return go;
}

std::shared_ptr<Material> HousePart(Color paint, float cutoff) {
    auto m = std::make_shared<Material>(ShaderKind::HousePart);
    m->SetColor("_Color", paint);
    m->SetFloat("_Cutoff", cutoff);
    return m;
}

struct HouseMeshes {
    std::shared_ptr<engine::Mesh> box = MeshFactory::Box();
    std::shared_ptr<engine::Mesh> prism = MeshFactory::Prism();
};

void BuildHouse(Scene& s, const HouseMeshes& meshes, Vector3 at, Color paint, float wallFill) {
    const auto& box = meshes.box;
    const auto& prism = meshes.prism;
    GameObject& house = Place(s, "House", at);
    auto wall = HousePart(paint, wallFill);
    Place(s, "Wall", {0, 1.25f, 0}, {3, 2.5f, 2.5f}, {}, &house.transform()).AddComponent<MeshRenderer>(box, wall);
    Place(s, "Door", {0, 0.65f, -1.27f}, {0.8f, 1.3f, 0.06f}, {}, &house.transform())
        .AddComponent<MeshRenderer>(box, HousePart(Color(0.55f, 0.33f, 0.2f), -0.01f));
    Place(s, "Roof", {0, 3.1f, 0}, {3.4f, 1.2f, 2.9f}, {}, &house.transform())
        .AddComponent<MeshRenderer>(prism, HousePart(Color(0.6f, 0.4f, 0.2f), 1.01f));
    // The wall fills and drains, so the paint shader is always on show.
    engine::Tween::Value(s, wallFill, 1.01f, 3.0f, [wall](float v) { wall->SetFloat("_Cutoff", v); })
        .SetLoops(-1, engine::LoopType::PingPong)
        .SetEase(engine::Ease::InOutQuad);
}

void BuildCar(Scene& s) {
    GameObject& car = Place(s, "Car", {-kCarSpan, 0, kRoadZ});
    const auto box = MeshFactory::Box();
    const auto wheel = MeshFactory::Cylinder(0.3f, 0.25f, 12);
    auto paint = Material::Create(ShaderKind::Lit, Color(0.85f, 0.15f, 0.2f));
    auto glass = Material::Create(ShaderKind::Lit, Color(0.7f, 0.85f, 1, 0.7f));
    auto tyre = Material::Create(ShaderKind::Lit, Color(0.1f, 0.1f, 0.1f));
    Place(s, "Body", {0, 0.55f, 0}, {2.6f, 0.6f, 1.3f}, {}, &car.transform()).AddComponent<MeshRenderer>(box, paint);
    Place(s, "Cabin", {-0.15f, 1.05f, 0}, {1.4f, 0.5f, 1.15f}, {}, &car.transform())
        .AddComponent<MeshRenderer>(box, glass);
    for (float x : {-0.85f, 0.85f})
        for (float z : {-0.65f, 0.65f})
            Place(s, "Wheel", {x, 0.3f, z}, Vector3::one(), {90, 0, 0}, &car.transform())
                .AddComponent<MeshRenderer>(wheel, tyre);
    car.AddComponent<engine::BlobShadow>().radius = 1.3f;
    engine::Tween::MoveX(car.transform(), kCarSpan, kCarCrossSeconds).SetLoops(-1, engine::LoopType::Restart);
}

engine::VirtualJoystick& BuildJoystick(Scene& s) {
    using engine::RectTransform;
    using engine::Vector2;
    GameObject& canvas = s.CreateGameObject("Canvas");
    canvas.layer = engine::Layers::UI;
    canvas.AddComponent<engine::Canvas>();
    s.CreateGameObject("EventSystem").AddComponent<engine::EventSystem>();
    auto node = [&](engine::Transform& parent, const char* name, Vector2 anchor, Vector2 size) -> GameObject& {
        GameObject& go = s.CreateGameObject(name, &parent);
        go.layer = engine::Layers::UI;
        go.AddComponent<RectTransform>().Place(anchor, size, {});
        return go;
    };
    // The lower part of the screen takes the drag; the ring rests at the bottom centre.
    GameObject& area = node(canvas.transform(), "Joystick", {0.5f, 0.25f}, {1080, 960});
    area.AddComponent<engine::Image>().color = Color::clear();
    GameObject& ring = node(area.transform(), "Ring", {0.5f, 0.3f}, {240, 240});
    auto& ringImage = ring.AddComponent<engine::Image>();
    ringImage.sprite = engine::IconFactory::CircleSprite(128);
    ringImage.color = Color(1, 1, 1, 0.3f);
    GameObject& knob = node(ring.transform(), "Knob", {0.5f, 0.5f}, {110, 110});
    auto& knobImage = knob.AddComponent<engine::Image>();
    knobImage.sprite = engine::IconFactory::CircleSprite(128);
    knobImage.color = Color(1, 1, 1, 0.8f);
    auto& stick = area.AddComponent<engine::VirtualJoystick>();
    stick.background = engine::Ref<RectTransform>(*ring.GetComponent<RectTransform>());
    stick.handle = engine::Ref<RectTransform>(*knob.GetComponent<RectTransform>());
    return stick;
}

void BuildPainter(Scene& s, engine::VirtualJoystick& joystick) {
    GameObject& painter = Place(s, "Player", {0, 0, 0.5f}, Vector3::one(), {0, 180, 0});
    engine::CharacterBuilder builder;
    engine::CharacterStyle style;
    style.bodyColor = kPalette[1];
    style.paintColor = kPalette[1];
    const engine::CharacterParts parts = builder.Build(painter, style);
    parts.paintLevel->SetLocalScale({1, 0.6f, 1});
    auto& animator = painter.AddComponent<engine::Animator>();
    animator.AddState({"Idle", 1.2f, true, engine::CharacterPoses::Idle});
    animator.AddState({"Run", 0.6f, true, engine::CharacterPoses::Run});
    painter.AddComponent<PreviewWalker>().joystick = engine::Ref<engine::VirtualJoystick>(joystick);
    GameObject& name = Place(s, "Name", {0, 2.3f, 0}, Vector3::one(), {}, &painter.transform());
    auto& label = name.AddComponent<engine::TextLabel>();
    label.text = "You";
    label.color = Color::white();
    label.fontSize = 0.4f;
    label.bold = true;
}

}  // namespace

void BuildPreviewScene(Scene& s) {
    GameObject& camera = Place(s, "Main Camera", kCameraPosition, Vector3::one(), kCameraEuler);
    camera.tag = "MainCamera";
    auto& cam = camera.AddComponent<engine::Camera>();
    cam.fieldOfView = kCameraFov;
    cam.backgroundColor = Color(0.53f, 0.76f, 0.92f);
    Place(s, "Sun", Vector3::zero(), Vector3::one(), {50, -30, 0}).AddComponent<engine::Light>();
    Place(s, "Ground", Vector3::zero())
        .AddComponent<MeshRenderer>(MeshFactory::Plane(40, 40),
                                    Material::Create(ShaderKind::Lit, Color(0.55f, 0.75f, 0.45f)));
    Place(s, "Road", {0, 0.01f, kRoadZ})
        .AddComponent<MeshRenderer>(MeshFactory::Plane(40, 2.6f),
                                    Material::Create(ShaderKind::Lit, Color(0.35f, 0.35f, 0.38f)));
    const HouseMeshes houseMeshes;
    for (int i = 0; i < 3; ++i)
        BuildHouse(s, houseMeshes, {static_cast<float>(i - 1) * 5, 0, 6}, kPalette[i], -0.01f + 0.3f * static_cast<float>(i));
    const auto bucket = MeshFactory::Cylinder(0.3f, 0.5f);
    for (int b = 0; b < 6; ++b)
        Place(s, "Bucket", {static_cast<float>(b % 3) * 3.2f - 3.2f, 0.25f, b < 3 ? -1.0f : -5.5f})
            .AddComponent<MeshRenderer>(bucket, Material::Create(ShaderKind::Lit, kPalette[b % 3]));
    BuildCar(s);
    BuildPainter(s, BuildJoystick(s));
    s.CreateGameObject("Heartbeat").AddComponent<Heartbeat>();
}

}  // namespace scenes
