#include "scenes/PreviewScene.h"

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Layers.h"
#include "engine/object/Scene.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IconFactory.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VirtualJoystick.h"
#include "scenes/level/LevelBuilder.h"
#include "scenes/runner/RunnerBuilder.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Scene;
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
const Color kPalette[3] = {Color(0.95f, 0.4f, 0.3f), Color(0.3f, 0.5f, 0.95f), Color(0.95f, 0.8f, 0.2f)};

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
            animator->Play(moving ? RunnerBuilder::kRun : RunnerBuilder::kIdle);
        if (!moving) return;
        Vector3 p = transform().position() + axes * (kWalkSpeed * time().deltaTime);
        p.x = engine::Mathf::Clamp(p.x, -kAreaHalfWidth, kAreaHalfWidth);
        p.z = engine::Mathf::Clamp(p.z, kAreaNear, kAreaFar);
        transform().SetPosition(p);
        transform().SetRotation(engine::Quaternion::LookRotation(axes));
    }
};

GameObject& Place(Scene& s, const char* name, Vector3 position, Vector3 euler = Vector3::zero()) {
    GameObject& go = s.CreateGameObject(name);
    go.transform().SetLocalPosition(position);
    go.transform().SetLocalEulerAngles(euler);
    return go;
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
    GameObject& painter = Place(s, "Player", {0, 0, 0.5f}, {0, 180, 0});
    RunnerStyle style;
    style.body.bodyColor = kPalette[1];
    style.body.paintColor = kPalette[1];
    style.paintLevel = 0.6f;
    style.name = "You";
    RunnerBuilder().Build(painter, style);
    painter.AddComponent<PreviewWalker>().joystick = engine::Ref<engine::VirtualJoystick>(joystick);
}

}  // namespace

void BuildPreviewScene(Scene& s) {
    LevelDef level = LevelBuilder::TownBlock(kPalette);
    level.cameraPosition = kCameraPosition;
    level.cameraEuler = kCameraEuler;
    level.cameraFov = kCameraFov;
    level.roadZ = kRoadZ;
    level.cars.at(0).position = {-kCarSpan, 0, kRoadZ};
    const LevelParts parts = LevelBuilder::Build(s, level);
    // The walls fill and drain, so the paint shader is always on show.
    for (std::size_t i = 0; i < parts.houses.size(); ++i) {
        auto wall = parts.houses[i].wallMaterial;
        engine::Tween::Value(s, level.houses[i].style.wallFill, 1.01f, 3.0f,
                             [wall](float v) { wall->SetFloat("_Cutoff", v); })
            .SetLoops(-1, engine::LoopType::PingPong)
            .SetEase(engine::Ease::InOutQuad);
    }
    for (const auto& car : parts.cars)
        engine::Tween::MoveX(car->transform(), kCarSpan, kCarCrossSeconds).SetLoops(-1, engine::LoopType::Restart);
    BuildPainter(s, BuildJoystick(s));
}

}  // namespace scenes
