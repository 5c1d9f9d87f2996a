/*
 * Walks a new player through level 1 with two props, a dragging hand on the canvas and a bobbing
 * arrow in the world, with at most one switched on at a time. LateUpdate polls the race: a new
 * level controller runs Begin, which picks the starting step, then the step moves on by what the
 * painter has done and the matching prop is placed. Build puts the component on a holder apart
 * from both props, so hiding them does not stop LateUpdate.
 */
#include "scenes/hud/FirstRaceGuide.h"

#include <cmath>

#include "core/data/DataManager.h"
#include "core/data/GameData.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/IconFactory.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sdf.h"
#include "engine/ui/Text.h"
#include "race/ContainerUpdate.h"
#include "race/HouseElements.h"
#include "race/HouseManager.h"
#include "race/LevelController.h"
#include "race/LevelHub.h"
#include "race/PlayerController.h"
#include "race/SetBucketColor.h"
#include "scenes/ui/Brand.h"
#include "scenes/ui/GameArt.h"
#include "scenes/ui/UiKit.h"

namespace scenes {
namespace {

using engine::Vector3;

// Why these: the hand drags up and back in a second and a half, slow enough to follow; the
// arrow bobs a hand's breadth over what it points at.
constexpr float kDragSeconds = 1.5f, kDragReach = 150;
constexpr float kArrowOverBucket = 1.9f, kArrowOverDoor = 2.6f, kBob = 0.25f;

}  // namespace

// Switches on the part that equals `on` and switches off the other; null matches neither, so both
// go off. SetActive is called only on a change, so LateUpdate can call this every frame.
void FirstRaceGuide::Show(engine::GameObject* on) {
    engine::GameObject* parts[] = {handGroup.Get(), arrow ? &arrow->gameObject() : nullptr};
    for (engine::GameObject* part : parts)
        if (part != nullptr && part->activeSelf() != (part == on)) part->SetActive(part == on);
}

void FirstRaceGuide::Begin() {
    // Off comes first, so that each early return below leaves the guide silent for this level.
    step_ = Step::Off;
    if (!hub || !player) return;
    if (hub->defaultGameData().currentLevelNumber != 1) return;
    // Without a store (a scene shown on its own) there is no flag to read: it teaches anyway.
    if (DataManager::Store() && DataManager::GetInt(kTaughtKey, 0) != 0) return;
    step_ = Step::Drag;
    // The Drag step measures its distance from this spot, so it is taken again whenever teaching
    // starts.
    start_ = player->transform().position();
    clock_ = 0;
}

void FirstRaceGuide::LateUpdate() {
    LevelController* level = hub ? hub->currentLevelController.Get() : nullptr;
    if (level == nullptr || !player) {
        Show(nullptr);
        return;
    }
    // Begin runs once per level controller, not once per frame: otherwise start_ would follow the
    // painter and the Drag step could not end by walking.
    if (level_.Get() != level) {
        level_ = engine::Ref<LevelController>(*level);
        Begin();
    }
    PlayerController& p = *player;
    // This decides only whether a hint may show; the steps below move on even while the controls
    // are off.
    const bool controlling = p.touchControl && p.touchControl->activeInHierarchy();
    HouseManager* house = level->GetPlayerHouse();
    const int carried = p.containerUpdate ? p.containerUpdate->containerCount : 0;
    const Vector3 at = p.transform().position();
    // Each step ends when it is done; a painter whose paint was lost before reaching the house
    // is shown a bucket again.
    if (step_ == Step::Drag && (at - start_).magnitude() >= moved) step_ = Step::ToBucket;
    // Plain ifs rather than else-ifs let one frame pass several steps: a painter who has moved 0.6
    // and already carries paint goes from Drag straight to ToHouse.
    if (step_ == Step::ToBucket && carried > 0) step_ = Step::ToHouse;
    if (step_ == Step::ToHouse && house != nullptr) {
        // One sign of paint is enough, so the flag is saved at the first touch of the wall and not
        // at the end of the race.
        const bool painting = house->houseElement != HouseElements::Wall ||
                              house->tempval_wall > 0 || house->WallMaterialValue() > 0;
        if (painting) {
            step_ = Step::Off;
            if (DataManager::Store()) DataManager::SetInt(kTaughtKey, 1);
        } else if (carried == 0 && p.gameObject().activeSelf()) {
            // Reached only while the painter's object is on; an empty container on a painter who
            // is switched off leaves the step alone.
            step_ = Step::ToBucket;
        }
    }
    if (step_ == Step::Off || !controlling) {
        Show(nullptr);
        return;
    }
    clock_ += time().deltaTime;
    if (step_ == Step::Drag) {
        Show(handGroup.Get());
        if (hand) {
            // The first 60% of the cycle (0.9 s) goes up and the last 40% (0.6 s) comes back,
            // eased at both ends. At 0.45 s phase is 0.3 and up is 0.5, which eases to 0.5 and
            // puts the hand at 75 of its 150 units.
            const float phase = std::fmod(clock_, kDragSeconds) / kDragSeconds;
            const float up = phase < 0.6f ? phase / 0.6f : 1 - (phase - 0.6f) / 0.4f;
            hand->SetAnchoredPosition({0, kDragReach * (up * up * (3 - 2 * up))});
        }
        return;
    }
    Vector3 target{};
    if (step_ == Step::ToBucket) {
        // The nearest bucket of the player's that stands there now.
        float best = 1e30f;
        bool found = false;
        for (const auto& bucket : level->setBucketColors) {
            const SetBucketColor* b = bucket.Get();
            if (b == nullptr || !b->gameObject().activeInHierarchy() ||
                b->gameObject().tag != "Player")
                continue;
            const Vector3 where = b->transform().position();
            // Squared distances sort the same way as real ones, so no root is needed; on a tie the
            // earlier bucket stays.
            const float d = (where - at).sqrMagnitude();
            if (d < best) best = d, target = where, found = true;
        }
        if (!found) {
            Show(nullptr);
            return;
        }
        target = target + Vector3(0, kArrowOverBucket, 0);
    } else {
        if (house == nullptr) return;
        const engine::Transform* lot = house->transform().parent();
        target = (lot != nullptr ? lot->position() : house->transform().position()) +
                 Vector3(0, kArrowOverDoor, 0.6f);
    }
    Show(arrow ? &arrow->gameObject() : nullptr);
    // The bob is added to a target worked out anew each frame, so it cannot drift: 0.25 either
    // way, about once a second (2 pi / 6 is 1.05 s).
    if (arrow) arrow->SetPosition(target + Vector3(0, kBob * std::sin(clock_ * 6.0f), 0));
}

FirstRaceGuide& FirstRaceGuide::Build(engine::Transform& canvas, const engine::Ref<LevelHub>& hub,
                                      const engine::Ref<PlayerController>& player) {
    engine::GameObject& holder = UiKit::Stretch(canvas, "FirstRaceGuide");
    auto& guide = holder.AddComponent<FirstRaceGuide>();
    guide.hub = hub;
    guide.player = player;
    // Over the joystick's resting place a hand drags up from it; the caption sits under it.
    engine::GameObject& group =
        UiKit::Node(holder.transform(), "DragHint", {0.5f, 0}, {600, 600}, {0, 300});
    engine::Image& pill = UiKit::Box(group.transform(), "Caption", {0.5f, 0}, {470, 96}, {0, 60},
                                     Brand::ink.WithAlpha(0.7f), 48);
    pill.raycastTarget = false;
    UiKit::Label(pill.transform(), "DRAG TO RUN", {0.5f, 0.5f}, {450, 80}, {},
                 Brand::caption * 1.3f, Brand::white, engine::TextAnchor::MiddleCenter, true)
        .raycastTarget = false;
    engine::GameObject& track =
        UiKit::Node(group.transform(), "Track", {0.5f, 0}, {140, 140}, {30, 270});
    engine::Image& hand =
        UiKit::Box(track.transform(), "Hand", {0.5f, 0.5f}, {150, 150}, {}, Brand::sun);
    hand.sprite = GameArt::IconSprite(GameArt::Icon::Hand);
    hand.raycastTarget = false;
    guide.hand = engine::Ref<engine::RectTransform>(
        *hand.gameObject().GetComponent<engine::RectTransform>());
    guide.handGroup = engine::Ref<engine::GameObject>(group);
    group.SetActive(false);

    // Made in the scene and not under the canvas, because LateUpdate gives it world positions
    // beside buckets and houses.
    engine::GameObject& arrowObject = holder.scene().CreateGameObject("GuideArrow");
    auto& sprite = arrowObject.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = engine::IconFactory::ShapeSprite("guide-arrow", 96, [](engine::Vector2 q) {
        const float head = engine::Sdf::Polygon(q, {{0, -0.95f}, {0.85f, 0.05f}, {-0.85f, 0.05f}});
        const float stem = engine::Sdf::Box(q, {0, 0.5f}, {0.32f, 0.48f}, 0.08f);
        return engine::Sdf::Union(head, stem);
    });
    sprite.color = Brand::sun;
    sprite.size = {1.4f, 1.4f};
    sprite.faceCamera = true;
    guide.arrow = arrowObject.transform();
    arrowObject.SetActive(false);
    return guide;
}

}  // namespace scenes
