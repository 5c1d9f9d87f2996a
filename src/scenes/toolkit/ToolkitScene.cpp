#include "scenes/toolkit/ToolkitScene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Layers.h"
#include "engine/object/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IconFactory.h"
#include "engine/ui/Image.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/ui/Brand.h"
#include "scenes/ui/UiKit.h"
#include "toolkit/BaseBehaviour.h"
#include "toolkit/ParticleAutoDestroy.h"
#include "toolkit/effects/ConstantRotation.h"
#include "toolkit/effects/ContinueRotation.h"
#include "toolkit/effects/DelayCall.h"
#include "toolkit/effects/DestroyParticleOnAnimationComplete.h"
#include "toolkit/effects/FadeScreen.h"
#include "toolkit/effects/ObjectRotation.h"
#include "toolkit/effects/PanelAnimation.h"
#include "toolkit/effects/TweenQueue.h"
#include "toolkit/effects/UITextAsDisplayAsBanner.h"
#include "toolkit/effects/WaveFunction.h"
#include "toolkit/touch/CustomTouchButton.h"
#include "toolkit/touch/DoubleClickUI.h"
#include "toolkit/touch/DragAndDrop.h"
#include "toolkit/touch/DragAndDrop3D.h"
#include "toolkit/touch/PinchZoom.h"
#include "toolkit/touch/ScreenTapDetection.h"
#include "toolkit/touch/WorldUIButton.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Scene;
using engine::Vector2;
using engine::Vector3;

// Scene-editor values of the demo.
// Why these: the camera sits 10 units in front of the z = 0 plane, where a 540x960 screen
// spans about 6.5 x 11.5 units, so three columns 2 units apart fill the width with margins.
constexpr Vector3 kCameraPosition{0, 0, -10};
constexpr float kFieldOfView = 60;
constexpr float kRow1 = 1.4f, kRow2 = -0.8f, kRow3 = -2.8f;
constexpr float kColumn = 2.0f;
// The banner scrolls a 1-second pass (speed 100) across a box of the screen's width.
constexpr std::string_view kBannerText = "Fresh paint in town! Tap, hold, pinch and drag";
constexpr float kBannerFont = Brand::body;
// Every 3 s a particle burst and a sprite sheet play, each cleaning up after itself.
constexpr float kBurstPeriod = 3;
// The badge's replayed animation: a hop with a wiggle, once.
constexpr float kBadgeHopSeconds = 0.8f;

void Say(std::string_view line) { engine::Debug::Log("toolkit: " + std::string(line)); }

// A number as a log line shows it: at most two decimals, no trailing zeros, never "-0".
std::string Num(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(v));
    std::string s = buffer;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}
std::string Point(Vector2 p) { return "(" + Num(p.x) + ", " + Num(p.y) + ")"; }
std::string Point(Vector3 p) { return "(" + Num(p.x) + ", " + Num(p.y) + ", " + Num(p.z) + ")"; }

std::int64_t FrameOf(const engine::Component& c) { return c.time().frameCount; }

// Logs when the spinner's slow-down has run out, counting the frames it ran since it was
// (re)enabled. It sits after the spinner on the same object, so it sees each frame's step.
class SpinWatch : public engine::Component {
public:
    Ref<ConstantRotation> spin;
    void Restart() {
        frames_ = 0;
        running_ = true;
        Say("spinner started");
    }

protected:
    void Start() override { Restart(); }
    void Update() override {
        if (!running_ || !spin) return;
        ++frames_;  // the spinner has run (and slowed) once more this frame
        if (spin->val < 0) {
            running_ = false;
            Say("spinner stopped after " + std::to_string(frames_) + " frames");
        }
    }

private:
    int frames_ = 0;
    bool running_ = false;
};

// Logs the frame a particle burst dies in and the frame its object goes.
class BurstWatch : public engine::Component {
protected:
    void Update() override {
        auto* particles = gameObject().GetComponent<engine::ParticleSystem>();
        if (died_ || particles == nullptr || particles->IsAlive(true)) return;
        died_ = true;
        Say("burst particles died at frame " + std::to_string(FrameOf(*this)));
    }
    void OnDestroy() override { Say("burst removed at frame " + std::to_string(FrameOf(*this))); }

private:
    bool died_ = false;
};

// Logs when a sprite sheet that destroys itself is done.
class SheetWatch : public engine::Component {
protected:
    void OnDestroy() override {
        Say("sprite sheet done at frame " + std::to_string(FrameOf(*this)));
    }
};

// Logs each replay of the panel's animation, in seconds since the panel's first frame.
// Read after the timed calls of the frame, so a replay is seen in the frame it happens.
class PanelWatch : public engine::Component {
public:
    Ref<engine::Animator> animator;

protected:
    void Start() override { startedAt_ = time().timeAsDouble; }
    void LateUpdate() override {
        if (!animator) return;
        const float now = animator->normalizedTime();
        if (now < last_)
            Say("panel animation replays at " +
                Num(static_cast<float>(time().timeAsDouble - startedAt_)) + " s");
        last_ = now;
    }

private:
    double startedAt_ = 0;
    float last_ = 0;
};

// Three beads that pop in turn for ever: each action logs, pops its bead and moves on.
class BeadQueue : public engine::Component {
public:
    std::vector<Ref<engine::Transform>> beads;

protected:
    void Start() override {
        for (std::size_t i = 0; i < beads.size(); ++i)
            queue_.AddAnimation([this, i] {
                Say("tween queue " + std::to_string(i));
                if (!beads[i]) return;
                engine::Tween::Scale(*beads[i], Vector3::one() * 0.75f, 0.2f)
                    .SetEase(engine::Ease::OutQuad)
                    .SetLoops(2, engine::LoopType::PingPong)
                    .OnComplete([this] { queue_.Next(); });
            });
        queue_.Play();
    }

private:
    TweenQueue queue_{true};
};

// Spawns a particle burst and a sprite sheet every few seconds, both of which clean up
// after themselves.
class BurstSpawner : public BaseBehaviour {
public:
    std::vector<std::shared_ptr<const engine::Sprite>> sheet;

    void Loop() override {
        Scene& s = scene();
        GameObject& burst = s.CreateGameObject("Burst", &transform());
        burst.transform().SetLocalPosition({0, 0.3f, 0});
        auto& ps = burst.AddComponent<engine::ParticleSystem>();
        ps.duration = 0.5f;
        ps.bursts = {{0, 30}};
        ps.shape = engine::ParticleShape::Sphere;
        ps.shapeRadius = 0.15f;
        ps.startSpeed = 2.4f;
        ps.startLifetime = 0.55f;
        ps.startSize = 0.18f;
        ps.gravityModifier = 0.6f;
        ps.startColor = Brand::coral;
        ps.Play();
        burst.AddComponent<ParticleAutoDestroy>();
        burst.AddComponent<BurstWatch>();
        Say("burst spawned at frame " + std::to_string(FrameOf(*this)));

        GameObject& puff = s.CreateGameObject("Puff", &transform());
        // The ring swells around the burst, a little behind it.
        puff.transform().SetLocalPosition({0, 0.3f, 0.2f});
        auto& sprite = puff.AddComponent<engine::SpriteRenderer>();
        sprite.size = {1.1f, 1.1f};
        auto& sheetPlayer = puff.AddComponent<DestroyParticleOnAnimationComplete>();
        sheetPlayer.sprites = sheet;
        sheetPlayer.destroyAuto = true;
        sheetPlayer.SetColor(Brand::grape);
        puff.AddComponent<SheetWatch>();
    }
};

// The frames of a ring that swells and thins, for the sprite sheet.
std::vector<std::shared_ptr<const engine::Sprite>> RingSheet() {
    std::vector<std::shared_ptr<const engine::Sprite>> frames;
    constexpr int kFrames = 8;
    for (int i = 0; i < kFrames; ++i) {
        const float t = static_cast<float>(i) / (kFrames - 1);
        const float radius = 0.25f + 0.6f * t;
        const float half = 0.16f * (1 - t) + 0.02f;
        frames.push_back(engine::IconFactory::ShapeSprite(
            "Ring" + std::to_string(i), 96,
            [radius, half](Vector2 p) { return std::fabs(p.magnitude() - radius) - half; }));
    }
    return frames;
}

struct World {
    std::shared_ptr<engine::Mesh> box = engine::MeshFactory::Box();
    std::shared_ptr<engine::Mesh> sphere = engine::MeshFactory::Sphere(0.5f, 20, 14);
    std::shared_ptr<engine::Mesh> prism = engine::MeshFactory::Prism();
    std::shared_ptr<engine::Mesh> cylinder = engine::MeshFactory::Cylinder(0.5f, 1, 20);
};

GameObject& Solid(Scene& s, const char* name, const std::shared_ptr<engine::Mesh>& mesh,
                  Color color, Vector3 position, Vector3 scale = Vector3::one(),
                  engine::Transform* parent = nullptr) {
    GameObject& go = s.CreateGameObject(name, parent);
    go.transform().SetLocalPosition(position);
    go.transform().SetLocalScale(scale);
    go.AddComponent<engine::MeshRenderer>(mesh,
                                          engine::Material::Create(engine::ShaderKind::Lit, color));
    return go;
}

// The camera, its light and the objects the pointer reaches in the world.
struct WorldParts {
    Ref<engine::Camera> camera;
    Ref<ConstantRotation> spin;
    Ref<SpinWatch> spinWatch;
    Ref<WorldUI::DragAndDrop> card;
};

WorldParts BuildWorld(Scene& s) {
    World w;
    WorldParts parts;
    GameObject& eye = s.CreateGameObject("Camera");
    eye.tag = "MainCamera";
    eye.transform().SetPosition(kCameraPosition);
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.backgroundColor = Brand::field;
    eye.AddComponent<engine::PhysicsRaycaster>();
    parts.camera = Ref<engine::Camera>(camera);

    GameObject& sun = s.CreateGameObject("Light");
    sun.transform().SetEulerAngles({40, 25, 0});
    auto& light = sun.AddComponent<engine::Light>();
    light.rimStrength = 0.25f;

    // Row 1: the world button, the drag card and the 3D drag ball.
    GameObject& button =
        Solid(s, "WorldButton", w.box, Brand::coral, {-kColumn, kRow1, 0}, Vector3::one() * 0.9f);
    button.transform().SetEulerAngles({20, 30, 0});
    button.AddComponent<engine::BoxCollider>();
    auto& worldButton = button.AddComponent<WorldUI::WorldUIButton>();

    // The card is flat: its "2D" collider is a box a hair thick.
    GameObject& card = Solid(s, "DragCard", w.box, Brand::teal, {0, kRow1, 0}, {1.3f, 0.9f, 0.05f});
    card.AddComponent<engine::BoxCollider>(engine::BoxColliderDef{.size = {1, 1, 0.02f}});
    auto& drag = card.AddComponent<WorldUI::DragAndDrop>();
    drag.onTouchDown.AddListener([](WorldUI::DragAndDrop& d) {
        d.SetPreviousPosition(d.transform().position());
        Say("drag card down at " + Point(d.transform().position()));
    });
    drag.onTouchUp.AddListener(
        [](WorldUI::DragAndDrop& d) { Say("drag card up at " + Point(d.transform().position())); });
    parts.card = Ref<WorldUI::DragAndDrop>(drag);

    GameObject& ball = Solid(s, "DragBall", w.sphere, Brand::sun, {kColumn, kRow1, 0});
    ball.AddComponent<engine::SphereCollider>();
    auto& drag3d = ball.AddComponent<WorldUI::DragAndDrop3D>();
    drag3d.onTouchDown.AddListener(
        [](WorldUI::DragAndDrop3D& d) { Say("ball down at " + Point(d.transform().position())); });
    drag3d.onTouchUp.AddListener(
        [](WorldUI::DragAndDrop3D& d) { Say("ball up at " + Point(d.transform().position())); });
    // The 3D drag moves nothing itself: this listener keeps the ball under the finger.
    drag3d.onTouchHold.AddListener([&event = drag3d.onTouchHold](WorldUI::DragAndDrop3D& d) {
        const auto* input = d.engine().FindModule<engine::Input>();
        if (!event.camera || input == nullptr) return;
        const auto sw = static_cast<float>(d.engine().screen().width);
        const auto sh = static_cast<float>(d.engine().screen().height);
        const Vector3 at = d.transform().position();
        const float depth = event.camera->WorldToScreenPoint(at, sw, sh).z;
        const Vector2 p = input->pointerPosition();
        d.transform().SetPosition(event.camera->ScreenToWorldPoint({p.x, p.y, depth}, sw, sh));
    });

    // Row 2: the spinner that slows down, the bob and the turntable.
    GameObject& spinner =
        Solid(s, "Spinner", w.prism, Brand::grape, {-kColumn, kRow2, 0}, Vector3::one() * 0.9f);
    auto& spin = spinner.AddComponent<ConstantRotation>();
    spin.rotationVector = {0, 60, 20};
    auto& spinWatch = spinner.AddComponent<SpinWatch>();
    spinWatch.spin = Ref<ConstantRotation>(spin);
    parts.spin = Ref<ConstantRotation>(spin);
    parts.spinWatch = Ref<SpinWatch>(spinWatch);

    auto& bob = Solid(s, "Bob", w.sphere, Brand::coral, {0, kRow2, 0}, Vector3::one() * 0.7f)
                    .AddComponent<WaveFunction>();
    bob.speed = {2.2f, 3.1f};
    bob.offset = {0.6f, 0.5f};

    GameObject& turntable =
        Solid(s, "Turntable", w.cylinder, Brand::teal, {kColumn, kRow2, 0}, {1.1f, 0.25f, 1.1f});
    turntable.transform().SetEulerAngles({-25, 0, 0});
    Solid(s, "Marker", w.box, Brand::sun, {0.35f, 0.7f, 0}, {0.2f, 1.2f, 0.2f},
          &turntable.transform());
    turntable.AddComponent<ObjectRotation>().rotationVector = {0, 90, 0};

    // Row 3: the endless top, the tween queue's beads and the bursts.
    auto& top =
        Solid(s, "Top", w.prism, Brand::sun, {-kColumn - 0.2f, kRow3, 0}, Vector3::one() * 0.7f)
            .AddComponent<ContinueRotation>();
    top.speed = {0, 120, 0};
    top.randomInStart = true;

    GameObject& beads = s.CreateGameObject("TweenQueue");
    beads.transform().SetPosition({-0.1f, kRow3, 0});
    auto& queue = beads.AddComponent<BeadQueue>();
    const Color beadColors[] = {Brand::coral, Brand::teal, Brand::grape};
    for (int i = 0; i < 3; ++i)
        queue.beads.emplace_back(Solid(s, "Bead", w.sphere, beadColors[i],
                                       {static_cast<float>(i - 1) * 0.65f, 0, 0},
                                       Vector3::one() * 0.5f, &beads.transform())
                                     .transform());

    GameObject& bursts = s.CreateGameObject("Bursts");
    bursts.transform().SetPosition({kColumn + 0.3f, kRow3, 0});
    auto& spawner = bursts.AddComponent<BurstSpawner>();
    spawner.repeatRate = kBurstPeriod;
    spawner.sheet = RingSheet();

    // The button's click restarts the spinner and raises the held event.
    GameObject& holder = s.CreateGameObject("DelayCall");
    auto& delayCall = holder.AddComponent<DelayCall>();
    delayCall.onEvent.AddListener([] { Say("delay call event raised"); });
    worldButton.onClick.AddListener([parts, call = Ref<DelayCall>(delayCall)] {
        Say("world button clicked");
        if (parts.spin) {
            parts.spin->SetEnabled(false);
            parts.spin->SetEnabled(true);
        }
        if (parts.spinWatch) parts.spinWatch->Restart();
        if (call) call->onEvent.InvokeFrom(*call);
    });
    return parts;
}

// A pad of the top row: a coloured card with a caption, which takes the pointer.
GameObject& Pad(engine::Transform& canvas, const char* name, std::string_view caption,
                Vector2 position, Color color) {
    GameObject& pad = UiKit::Node(canvas, name, {0.5f, 1}, {300, 220}, position);
    UiKit::Shadow(pad.transform(), {0.5f, 0.5f}, {300, 220}, {}, Brand::cardRadius, 14);
    auto& face = UiKit::Stretch(pad.transform(), "Face").AddComponent<engine::Image>();
    face.color = color;
    face.cornerRadius = Brand::cardRadius;
    UiKit::Label(pad.transform(), caption, {0.5f, 0.5f}, {280, 200}, {}, Brand::body, Brand::white,
                 engine::TextAnchor::MiddleCenter, true);
    return pad;
}

void BuildInterface(Scene& s, const WorldParts& world) {
    GameObject& canvasObject = UiKit::Canvas(s);
    engine::Transform& canvas = canvasObject.transform();

    UiKit::Title(canvas, "Toolkit", {0.5f, 1}, {900, 110}, {0, -85}, Brand::title, Brand::ink,
                 Brand::mist);

    // The banner: a masked strip whose text scrolls from beyond its right edge to beyond
    // its left one. The text is anchored at the strip's centre with its pivot at its left
    // edge, which is what the banner's range assumes.
    engine::Image& strip =
        UiKit::Box(canvas, "Banner", {0.5f, 1}, {960, 100}, {0, -205}, Brand::ink, 50);
    strip.raycastTarget = false;
    strip.gameObject().AddComponent<engine::RectMask>();
    const float textWidth = static_cast<float>(kBannerText.size()) * kBannerFont * 0.56f;
    engine::Text& news =
        UiKit::Label(strip.transform(), kBannerText, {0.5f, 0.5f}, {textWidth, 90}, {}, kBannerFont,
                     Brand::sun, engine::TextAnchor::MiddleLeft, true);
    news.wrap = false;
    auto* newsRect = news.gameObject().GetComponent<engine::RectTransform>();
    newsRect->SetPivot({0, 0.5f});
    auto& banner = strip.gameObject().AddComponent<UITextAsDisplayAsBanner>();
    banner.targetTextRT = Ref<engine::RectTransform>(*newsRect);
    banner.Recalculate(kBannerText);
    banner.onTextAnimationCompleted.AddListener([ref = Ref<UITextAsDisplayAsBanner>(banner)] {
        if (ref) Say("banner pass done at frame " + std::to_string(FrameOf(*ref)));
    });

    // The hold pad, the double-tap pad, and the fade and lock buttons.
    GameObject& holdPad = Pad(canvas, "HoldPad", "Hold", {-340, -400}, Brand::teal);
    auto& hold = holdPad.AddComponent<CustomTouchButton>();
    hold.onTouchDown.AddListener(
        [](const HoldData& d) { Say("hold down at " + Point(d.position)); });
    hold.onTouchHold.AddListener([](const HoldData& d) {
        Say("hold at " + Point(d.position) + " delta " + Point(d.delta));
    });
    hold.onTouchUp.AddListener([](const HoldData& d) { Say("hold up at " + Point(d.position)); });

    GameObject& tapPad = Pad(canvas, "DoubleTapPad", "Double\ntap", {0, -400}, Brand::grape);
    tapPad.AddComponent<DoubleClickUI>().onDoubleTap.AddListener([](DoubleClickUI& d) {
        Say(std::string("double tap (camera: ") + (d.onDoubleTap.camera ? "world" : "none") + ")");
    });

    GameObject& fadeObject = s.CreateGameObject("Fade");
    fadeObject.layer = engine::Layers::UI;
    auto& fadeCanvas = fadeObject.AddComponent<engine::Canvas>();
    fadeCanvas.sortingOrder = 10;
    auto& curtain = UiKit::Stretch(fadeObject.transform(), "Curtain").AddComponent<engine::Image>();
    curtain.raycastTarget = false;
    auto& fade = fadeObject.AddComponent<FadeScreen>();
    fade.image = Ref<engine::Image>(curtain);
    fade.color = Brand::ink;
    fade.UpdateImage(0);

    engine::Button& fadeButton =
        UiKit::Pill(canvas, "FadeButton", "Fade", {0.5f, 1}, {300, 96}, {340, -345}, Brand::coral);
    fadeButton.onClick.AddListener([ref = Ref<FadeScreen>(fade)] {
        if (!ref) return;
        Say("fade in");
        ref->DisplayFade(0.5f, [ref] {
            Say("fade covered");
            if (ref) ref->HideFade(0.5f, [] { Say("fade cleared"); });
        });
    });

    engine::Button& lock = UiKit::Pill(canvas, "LockButton", "Lock card", {0.5f, 1}, {300, 96},
                                       {340, -455}, Brand::ink);
    auto locked = std::make_shared<bool>(false);
    lock.onClick.AddListener([card = world.card, locked] {
        if (!card) return;
        *locked = !*locked;
        card->SetIntractable(!*locked);
        Say(std::string("drag card interactable: ") + (*locked ? "false" : "true"));
    });

    // The panel at the bottom: its badge hops and wiggles, replayed every 5 s.
    GameObject& panel = UiKit::Card(canvas, "Panel", {0.5f, 0}, {960, 190}, {0, 140});
    engine::Image& badge =
        UiKit::Box(panel.transform(), "Badge", {0, 0.5f}, {120, 120}, {110, 0}, Brand::sun);
    badge.sprite = engine::IconFactory::CircleSprite();
    UiKit::Label(panel.transform(), "Replays every 5 s", {0.5f, 0.5f}, {640, 120}, {70, 0},
                 Brand::body, Brand::ink, engine::TextAnchor::MiddleLeft);
    UiKit::Label(canvas, "Two fingers pinch to zoom", {0.5f, 0}, {900, 60}, {0, 265},
                 Brand::caption, Brand::inkSoft);
    auto& animator = panel.AddComponent<engine::Animator>();
    animator.AddState(
        {"BadgeHop", kBadgeHopSeconds, false, [](engine::AnimatorPose& pose, float t) {
             const float hop = std::sin(t * engine::Mathf::PI);
             pose.Move("Badge", {0, 40 * hop, 0});
             pose.Rotate("Badge", {0, 0, 25 * std::sin(t * 4 * engine::Mathf::PI)});
         }});
    auto& replay = panel.AddComponent<PanelAnimation>();
    replay.animator = Ref<engine::Animator>(animator);
    replay.animationName = "BadgeHop";
    panel.AddComponent<PanelWatch>().animator = Ref<engine::Animator>(animator);
}

// Two-finger pinches zoom the camera; every press anywhere is a screen tap.
void BuildGestures(Scene& s, const WorldParts& world) {
    GameObject& gestures = s.CreateGameObject("Gestures");
    auto& pinch = gestures.AddComponent<PinchZoom>();
    const auto distance = [](Vector2 a, Vector2 b) { return (a - b).magnitude(); };
    pinch.onPinchZoomStarEvent.AddListener([distance](const PinchZoomData& d) {
        Say("pinch start at " + Point(d.currentPosition1) + " and " + Point(d.currentPosition2) +
            ", " + Num(distance(d.currentPosition1, d.currentPosition2)) + " apart");
    });
    pinch.onPinchZoomEvent.AddListener([distance, camera = world.camera](const PinchZoomData& d) {
        const float start = distance(d.initialPosition1, d.initialPosition2);
        const float now = distance(d.currentPosition1, d.currentPosition2);
        Say("pinch move: " + Num(now) + " apart, from " + Num(start));
        if (camera && now > 1 && start > 1)
            camera->fieldOfView = std::clamp(kFieldOfView * start / now, 30.0f, 90.0f);
    });
    pinch.onPinchZoomEndEvent.AddListener([camera = world.camera](const PinchZoomData&) {
        Say("pinch end");
        if (camera) camera->fieldOfView = kFieldOfView;
    });
    gestures.AddComponent<ScreenTapDetection>().onScreenTap = [ref = Ref<GameObject>(gestures)] {
        const auto* input = ref ? ref->scene().engine().FindModule<engine::Input>() : nullptr;
        if (input != nullptr) Say("screen tap at " + Point(input->pointerPosition()));
    };
}

}  // namespace

void BuildToolkitScene(Scene& s) {
    s.CreateGameObject("EventSystem").AddComponent<engine::EventSystem>();
    const WorldParts world = BuildWorld(s);
    BuildInterface(s, world);
    BuildGestures(s, world);
}

}  // namespace scenes
