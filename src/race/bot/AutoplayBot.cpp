#include "race/bot/AutoplayBot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTree.h"
#include "race/ContainerUpdate.h"
#include "race/HouseElements.h"
#include "race/HouseManager.h"
#include "race/LevelController.h"
#include "race/LevelHub.h"
#include "race/PlayerController.h"
#include "race/SetBucketColor.h"
#include "race/bot/BotInput.h"

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Where the bot lines up in front of its house before the last push into it.
constexpr Vector3 kHouseApproach = PlayerController::kHouseContactPoint + Vector3(0, 0, 0.6f);
// A runner's radius (its capsule).
constexpr float kRunnerRadius = 0.4f;
// Waypoints closer than this count as reached.
constexpr float kWaypointReach = 0.35f;
// Without this much progress over kProgressSeconds of pushing, the bot side-steps.
constexpr float kProgressMeters = 0.3f;
constexpr double kProgressSeconds = 0.8;
constexpr double kSidestepSeconds = 0.45;
// A path is planned again this often (things move; buckets come and go).
constexpr double kReplanSeconds = 1.0;
// With the house part's target full, the bot keeps holding this long for it to complete.
constexpr double kHoldForCompletion = 1.5;
// The look-ahead for cars goes in steps of this many seconds.
constexpr float kLookStep = 0.05f;
// A dodge is kept at least this long.
constexpr double kDodgeSeconds = 0.35;
// No second tap on a screen before this many seconds.
constexpr double kTapAgainSeconds = 1.5;

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

float Distance(Vector3 a, Vector3 b) { return Flat(a - b).magnitude(); }

Vector3 Direction(Vector3 from, Vector3 to) {
    const Vector3 d = Flat(to - from);
    const float m = d.magnitude();
    return m > 1e-5f ? d / m : Vector3::zero();
}

float PartTarget(const HouseManager& house) {
    switch (house.houseElement) {
        case HouseElements::Wall:
            return house.tempval_wall;
        case HouseElements::Door:
            return house.tempval_door;
        case HouseElements::Roof:
            return house.tempval_roof;
        case HouseElements::None:
            break;
    }
    return 0;
}

}  // namespace

void AutoplayBot::Start() { random_.seed(seed); }

float AutoplayBot::Gaussian() {
    // Box-Muller on the engine-independent raw draws of the generator.
    const double u1 = (static_cast<double>(random_() >> 11) + 0.5) * 0x1.0p-53;
    const double u2 = static_cast<double>(random_() >> 11) * 0x1.0p-53;
    return static_cast<float>(std::sqrt(-2.0 * std::log(u1)) *
                              std::cos(2.0 * std::numbers::pi * u2));
}

void AutoplayBot::LateUpdate() {
    auto* hands = engine().FindModule<BotInput>();
    if (hands == nullptr) return;
    const double now = time().timeAsDouble;
    const Vector2 wanted = Decide(*hands, now, time().deltaTime);
    // The thumb follows what the bot saw reactionSeconds ago.
    pending_.emplace_back(now, wanted);
    std::size_t due = 0;
    while (due < pending_.size() && pending_[due].first <= now - tuning.reactionSeconds + 1e-9)
        held_ = pending_[due++].second;
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(due));
    hands->SetStick(held_);
}

Vector2 AutoplayBot::Decide(BotInput& hands, double now, float dt) {
    PlayerController* runner = player.Get();
    LevelController* level = hub ? hub->currentLevelController.Get() : nullptr;
    const bool inPlay = runner != nullptr && level != nullptr && !level->isLevelOver &&
                        runner->touchControl && runner->touchControl->activeInHierarchy();
    if (!inPlay) {
        goal_ = Goal::Tap;
        TapThrough(hands, now);
        return {};
    }
    tapSeen_ = {};
    if (level != level_.Get()) NewLevel(*level);
    TrackCars(dt);
    // Knocked down: nothing to steer until the runner is back.
    if (!runner->gameObject().activeInHierarchy()) {
        goal_ = Goal::Idle;
        runnerSeen_ = false;
        return {};
    }
    const Vector3 at = runner->transform().position();
    if (runnerSeen_ && dt > 0) runnerVelocity_ = Flat(at - runnerLast_) / dt;
    runnerLast_ = at;
    runnerSeen_ = true;

    if (now < liftUntil_) {
        goal_ = Goal::Lift;
        progressAt_ = 0;
        return {};
    }
    const int carried = runner->containerUpdate ? runner->containerUpdate->containerCount : 0;
    // After a lift the house contact holds until the next press reaches the game.
    if (runner->isCollideHouse && now >= staleContactUntil_) {
        goal_ = Goal::Paint;
        progressAt_ = 0;
        if (carried > 0) {
            dryAt_ = -1;
            return Stick({0, 0, -1});
        }
        // Dry: a part whose fill is already on its way to full completes on the next ticks
        // without paint, so a player keeps holding for a moment; otherwise lift the thumb.
        if (dryAt_ < 0) dryAt_ = now;
        const HouseManager* house = level->GetPlayerHouse();
        if (house != nullptr && PartTarget(*house) >= 1.0f && now - dryAt_ < kHoldForCompletion)
            return Stick({0, 0, -1});
        dryAt_ = -1;
        liftUntil_ = now + tuning.releaseSeconds;
        staleContactUntil_ = liftUntil_ + tuning.reactionSeconds + 0.1;
        path_.clear();
        goal_ = Goal::Lift;
        return {};
    }

    // The nearest of the bot's own buckets in view.
    const SetBucketColor* nearest = nullptr;
    float nearestDistance = kInfinity;
    for (const auto& bucket : level->setBucketColors) {
        if (!bucket || !bucket->gameObject().activeInHierarchy() ||
            !bucket->gameObject().CompareTag("Player"))
            continue;
        const float d = Distance(at, bucket->transform().position());
        if (d < nearestDistance) nearestDistance = d, nearest = bucket.Get();
    }
    const bool goHome =
        carried >= tuning.bucketsPerTrip ||
        (carried > 0 && (nearest == nullptr || nearestDistance > tuning.detourMeters));
    Vector3 direction;
    if (goHome) {
        goal_ = Goal::Home;
        direction = Distance(at, kHouseApproach) < 0.5f ? Vector3(0, 0, -1)
                                                        : Steer(at, kHouseApproach, now);
    } else if (nearest != nullptr) {
        goal_ = Goal::Bucket;
        direction = Steer(at, nearest->transform().position(), now);
    } else {
        goal_ = Goal::Idle;
        return {};
    }

    // Pushing without getting anywhere (a prop, a rival in the way): a side step.
    if (now >= progressAt_) {
        if (progressAt_ > 0 && Distance(at, progressFrom_) < kProgressMeters &&
            held_.sqrMagnitude() > 0) {
            const float side = (random_() & 1) ? 1.0f : -1.0f;
            sidestep_ = Vector3(-direction.z * side, 0, direction.x * side);
            sidestepUntil_ = now + kSidestepSeconds;
            replanAt_ = 0;
        }
        progressFrom_ = at;
        progressAt_ = now + kProgressSeconds;
    }
    if (now < sidestepUntil_) direction = sidestep_;

    direction = WithAimError(direction, dt);
    const float speed = runner->moveSpeed * tuning.stickDeflection;
    const Vector3 safe = AvoidCars(at, direction * speed, now);
    if (safe.sqrMagnitude() < 1e-6f) {
        goal_ = Goal::Dodge;
        return {};
    }
    if ((safe - direction * speed).sqrMagnitude() > 1e-6f) goal_ = Goal::Dodge;
    return Stick(safe.normalized());
}

void AutoplayBot::NewLevel(LevelController& level) {
    level_ = level;
    grid_.Build(scene(), walkArea);
    cars_.clear();
    for (engine::GameObject* car : scene().FindGameObjectsWithTag("Vehicles")) {
        Car tracked{.object = *car, .last = car->transform().position(), .velocity = {}};
        if (const auto* box = car->GetComponent<engine::BoxCollider>()) {
            const Vector3 half = box->size() * 0.5f;
            float hx = 0, hz = 0;
            for (int corner = 0; corner < 4; ++corner) {
                const Vector3 local = box->center() + Vector3((corner & 1) ? half.x : -half.x, 0,
                                                              (corner & 2) ? half.z : -half.z);
                const Vector3 offset = car->transform().TransformPoint(local) -
                                       car->transform().TransformPoint(box->center());
                hx = std::max(hx, std::fabs(offset.x));
                hz = std::max(hz, std::fabs(offset.z));
            }
            tracked.halfX = hx;
            tracked.halfZ = hz;
        }
        cars_.push_back(tracked);
    }
    path_.clear();
    replanAt_ = 0;
    liftUntil_ = 0;
    staleContactUntil_ = 0;
    dryAt_ = -1;
    sidestepUntil_ = 0;
    dodgeUntil_ = 0;
    progressAt_ = 0;
    runnerSeen_ = false;
}

void AutoplayBot::TrackCars(float dt) {
    for (Car& car : cars_) {
        if (!car.object || !car.object->activeInHierarchy()) continue;
        const Vector3 p = car.object->transform().position();
        // A car that jumped back to the start of its run keeps the speed it had.
        if (dt > 0 && Distance(p, car.last) < 3.0f) car.velocity = Flat(p - car.last) / dt;
        car.last = p;
    }
}

Vector3 AutoplayBot::Steer(Vector3 from, Vector3 goal, double now) {
    if (path_.empty() || Distance(goal, pathGoal_) > 0.3f || now >= replanAt_) {
        grid_.Path(from, goal, path_);
        pathGoal_ = goal;
        replanAt_ = now + kReplanSeconds;
        // Past the grid's reach (a bucket tucked against a prop), the last metre is walked
        // straight.
        if (path_.empty()) path_.push_back(goal);
    }
    while (path_.size() > 1 && Distance(from, path_.front()) < kWaypointReach)
        path_.erase(path_.begin());
    const Vector3 target = path_.size() == 1 && Distance(path_.front(), goal) > 0.05f &&
                                   Distance(from, path_.front()) < kWaypointReach
                               ? goal
                               : path_.front();
    return Direction(from, target);
}

Vector3 AutoplayBot::LaggedWalk(float t) const {
    // The moves already on their way to the thumb: what is held now, then each pending one
    // from the time it reaches the game.
    Vector3 travelled;
    double from = 0;
    Vector2 stick = held_;
    const double now = time().timeAsDouble;
    for (const auto& [decided, next] : pending_) {
        const double until = std::min<double>(t, decided + tuning.reactionSeconds - now);
        if (until > from) travelled += StickVelocity(stick) * static_cast<float>(until - from);
        from = std::max(from, until);
        stick = next;
        if (from >= t) return travelled;
    }
    if (t > from) travelled += StickVelocity(stick) * static_cast<float>(t - from);
    return travelled;
}

Vector3 AutoplayBot::StickVelocity(Vector2 stick) const {
    const PlayerController* runner = player.Get();
    const float speed = runner != nullptr ? runner->moveSpeed : 0.0f;
    return Vector3(-stick.x, 0, -stick.y) * speed;
}

float AutoplayBot::FirstHit(Vector3 at, Vector3 velocity) const {
    const float lag = tuning.reactionSeconds;
    for (std::size_t k = 0; k < lagged_.size(); ++k) {
        const float t = static_cast<float>(k) * kLookStep;
        const Vector3 r = at + lagged_[k] + velocity * std::max(0.0f, t - lag);
        for (const Car& car : cars_) {
            if (!car.object || !car.object->activeInHierarchy()) continue;
            const Vector3 c = car.last + car.velocity * t;
            if (std::fabs(r.x - c.x) < car.halfX + kRunnerRadius + tuning.carMarginMeters &&
                std::fabs(r.z - c.z) < car.halfZ + kRunnerRadius + tuning.carMarginMeters)
                return t;
        }
    }
    return kInfinity;
}

Vector3 AutoplayBot::AvoidCars(Vector3 at, Vector3 wanted, double now) {
    if (cars_.empty()) return wanted;
    // Where the moves already on their way take the runner, at each step of the look-ahead.
    // Past the reaction time every step has the same walk: it is worked out once.
    lagged_.clear();
    float walkedFor = -1;
    Vector3 walked;
    for (float t = 0; t <= tuning.carLookAheadSeconds; t += kLookStep) {
        const float lag = std::min(t, tuning.reactionSeconds);
        if (lag != walkedFor) {
            walked = LaggedWalk(lag);
            walkedFor = lag;
        }
        lagged_.push_back(walked);
    }
    // A dodge once chosen is kept a moment: a player who decided to wait does not dither.
    if (now < dodgeUntil_) {
        if (FirstHit(at, dodge_) == kInfinity || FirstHit(at, wanted) != kInfinity) return dodge_;
    }
    if (FirstHit(at, wanted) == kInfinity) return wanted;
    dodge_ = ChooseDodge(at, wanted);
    dodgeUntil_ = now + kDodgeSeconds;
    return dodge_;
}

Vector3 AutoplayBot::ChooseDodge(Vector3 at, Vector3 wanted) const {
    const float speed = wanted.magnitude();
    // Waiting first, then stepping back out of the lane either way.
    const Vector3 options[] = {Vector3::zero(), Vector3(0, 0, speed), Vector3(0, 0, -speed)};
    Vector3 best = wanted;
    float latest = FirstHit(at, wanted);
    for (const Vector3& option : options) {
        const float hit = FirstHit(at, option);
        if (hit == kInfinity) return option;
        if (hit > latest) latest = hit, best = option;
    }
    return best;
}

Vector3 AutoplayBot::WithAimError(Vector3 direction, float dt) {
    if (tuning.aimErrorDegrees <= 0 || tuning.aimDriftSeconds <= 0 || dt <= 0) return direction;
    // A slowly drifting error (an Ornstein-Uhlenbeck walk) of the given spread.
    const float tau = tuning.aimDriftSeconds;
    aimError_ +=
        -aimError_ * dt / tau + tuning.aimErrorDegrees * std::sqrt(2.0f * dt / tau) * Gaussian();
    const float a = aimError_ * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(a), s = std::sin(a);
    return {direction.x * c - direction.z * s, 0, direction.x * s + direction.z * c};
}

Vector2 AutoplayBot::Stick(Vector3 direction) const {
    // The runner walks along (-h, 0, -v) for the stick's (h, v).
    const Vector2 stick{-direction.x, -direction.z};
    const float m = stick.magnitude();
    return m > 1e-5f ? stick * (tuning.stickDeflection / m) : Vector2{};
}

void AutoplayBot::TapThrough(BotInput& hands, double now) {
    engine::Button* shown = nullptr;
    for (const std::string& name : tapButtons) {
        for (engine::Button* button : scene().FindObjectsOfType<engine::Button>())
            if (button->gameObject().name == name && button->interactable() &&
                button->gameObject().activeInHierarchy()) {
                shown = button;
                break;
            }
        if (shown != nullptr) break;
    }
    if (shown == nullptr) {
        tapSeen_ = {};
        return;
    }
    if (tapSeen_.Get() != shown) {
        tapSeen_ = *shown;
        tapSince_ = now;
    }
    if (now - tapSince_ < tuning.tapDelaySeconds || now < tapAgain_ || hands.tapping()) return;
    const auto space = engine::UiTree::SpaceOf(shown->gameObject());
    if (!space) return;
    hands.Tap(space->ScreenBounds().center());
    tapAgain_ = now + kTapAgainSeconds;
}
