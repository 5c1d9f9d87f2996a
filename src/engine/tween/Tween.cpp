/*
 * Builds tweens as slots in the scene's TweenSystem and cancels them again. Each maker allocates a
 * slot through Make, fills in its target and end values, and returns a small handle of system,
 * index and id. The chained setters write to that same slot through Slot(), which must happen
 * before the system first steps it. Nothing moves here: TweenSystem later reads the slot, takes
 * the start values it still needs and applies the progress.
 */
#include "engine/tween/Tween.h"

#include <cassert>
#include <cmath>
#include <utility>

#include "engine/log/Debug.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/Transform.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

namespace {
using Kind = TweenSlot::Kind;
}  // namespace

// --- Making -------------------------------------------------------------------------------------

Tween Tween::Make(Scene& scene, TweenSlot::Kind kind, float duration) {
    // Allocate resets the slot to its defaults, so makers write only what differs, and turns a
    // negative or non-finite duration into 0.
    TweenSystem& system = scene.System<TweenSystem>();
    const std::uint32_t index = system.Allocate(kind, duration);
    return Tween(&system, index, system.slot(index).id);
}

// Indices are reused, so the id is compared too: a handle kept after its tween ended finds id 0 or
// a newer tween's id and trips the assert.
TweenSlot& Tween::Slot() const {
    TweenSlot& s = system_->slot(index_);
    assert(s.id == id_ && !s.started && "configure a tween in the expression that makes it");
    return s;
}

// An axis of 0 to 2 drives that component only and -1 drives all three.
Tween Tween::OnTransform(Transform& target, TweenSlot::Kind kind, int axis, Vector3 to,
                         float duration) {
    Tween tween = Make(target.scene(), kind, duration);
    TweenSlot& s = tween.Slot();
    s.target = Ref<Object>(static_cast<Object&>(target));
    // Kept apart from the reference so that a step can tell a lost target from a tween that never
    // had one.
    s.hasTarget = true;
    s.axis = axis;
    s.to = {to.x, to.y, to.z, 0};
    return tween;
}

Tween Tween::Move(Transform& target, Vector3 to, float duration) {
    return OnTransform(target, Kind::Position, -1, to, duration);
}
// The zeros are placeholders: the other axes are read from the transform at every step. From (1,
// 2, 3), MoveX to 5 ends at (5, 2, 3), and a MoveY can run beside it.
Tween Tween::MoveX(Transform& target, float to, float duration) {
    return OnTransform(target, Kind::Position, 0, {to, 0, 0}, duration);
}
Tween Tween::MoveY(Transform& target, float to, float duration) {
    return OnTransform(target, Kind::Position, 1, {0, to, 0}, duration);
}
Tween Tween::MoveZ(Transform& target, float to, float duration) {
    return OnTransform(target, Kind::Position, 2, {0, 0, to}, duration);
}
Tween Tween::MoveLocal(Transform& target, Vector3 to, float duration) {
    return OnTransform(target, Kind::LocalPosition, -1, to, duration);
}
Tween Tween::MoveLocalX(Transform& target, float to, float duration) {
    return OnTransform(target, Kind::LocalPosition, 0, {to, 0, 0}, duration);
}
Tween Tween::MoveLocalY(Transform& target, float to, float duration) {
    return OnTransform(target, Kind::LocalPosition, 1, {0, to, 0}, duration);
}
Tween Tween::MoveLocalZ(Transform& target, float to, float duration) {
    return OnTransform(target, Kind::LocalPosition, 2, {0, 0, to}, duration);
}
Tween Tween::Scale(Transform& target, Vector3 to, float duration) {
    return OnTransform(target, Kind::LocalScale, -1, to, duration);
}
// The angles are stored unfolded, so going from 0 to 360 is a full turn.
Tween Tween::Rotate(Transform& target, Vector3 toEulerDegrees, float duration) {
    return OnTransform(target, Kind::LocalEuler, -1, toEulerDegrees, duration);
}

// The end value is unused: progress picks a point along a chain of offsets that is zero at both
// ends. The chain has vibrato * duration segments, at least 2; the default 10 over 0.5 seconds
// gives 5.
Tween Tween::ShakePosition(Transform& target, float duration, ShakeParams params) {
    Tween tween = OnTransform(target, Kind::ShakePosition, -1, Vector3::zero(), duration);
    tween.Slot().shake = params;
    return tween;
}

Tween Tween::ShakeRotation(Transform& target, float duration, ShakeParams params) {
    Tween tween = OnTransform(target, Kind::ShakeRotation, -1, Vector3::zero(), duration);
    tween.Slot().shake = params;
    return tween;
}

namespace {

// The engine object behind a colour target (its liveness decides the tween's).
Component* ComponentOf(ColorTarget& target) {
    // ColorTarget does not derive from Component, so only a dynamic cast can cross from one base
    // to the other.
    auto* component = dynamic_cast<Component*>(&target);
    assert(component != nullptr && "colour tweens need a ColorTarget that is a Component");
    return component;
}

}  // namespace

Tween Tween::Alpha(ColorTarget& target, float to, float duration) {
    Component* component = ComponentOf(target);
    Tween tween = Make(component->scene(), Kind::Alpha, duration);
    TweenSlot& s = tween.Slot();
    s.target = Ref<Object>(static_cast<Object&>(*component));
    s.hasTarget = true;
    s.colorTarget = &target;
    s.to = {to, 0, 0, 0};
    return tween;
}

// Alpha is driven as well, so when an Alpha tween runs on the same target, the one made later has
// the last word in each frame.
Tween Tween::ColorTo(ColorTarget& target, Color to, float duration) {
    Component* component = ComponentOf(target);
    Tween tween = Make(component->scene(), Kind::Tint, duration);
    TweenSlot& s = tween.Slot();
    s.target = Ref<Object>(static_cast<Object&>(*component));
    s.hasTarget = true;
    s.colorTarget = &target;
    s.to = {to.r, to.g, to.b, to.a};
    return tween;
}

// Both ends are known now, so nothing is read when the tween begins. Without SetOwner it has no
// target, and only its last pass or a cancel ends it.
Tween Tween::Value(Scene& scene, float from, float to, float duration,
                   std::function<void(float)> setter) {
    Tween tween = Make(scene, Kind::Float, duration);
    TweenSlot& s = tween.Slot();
    s.from = {from, 0, 0, 0};
    s.to = {to, 0, 0, 0};
    // The function type held must match the kind: the step looks the setter up by type and skips
    // it when it is absent or empty.
    s.setter = std::move(setter);
    return tween;
}

Tween Tween::Value(Scene& scene, Vector2 from, Vector2 to, float duration,
                   std::function<void(Vector2)> setter) {
    Tween tween = Make(scene, Kind::Vector2, duration);
    TweenSlot& s = tween.Slot();
    s.from = {from.x, from.y, 0, 0};
    s.to = {to.x, to.y, 0, 0};
    s.setter = std::move(setter);
    return tween;
}

Tween Tween::Value(Scene& scene, Vector3 from, Vector3 to, float duration,
                   std::function<void(Vector3)> setter) {
    Tween tween = Make(scene, Kind::Vector3, duration);
    TweenSlot& s = tween.Slot();
    s.from = {from.x, from.y, from.z, 0};
    s.to = {to.x, to.y, to.z, 0};
    s.setter = std::move(setter);
    return tween;
}

// Channels are not clamped: with OutBack, a channel going from 0 to 1 reaches about 1.1 on the
// way.
Tween Tween::Value(Scene& scene, Color from, Color to, float duration,
                   std::function<void(Color)> setter) {
    Tween tween = Make(scene, Kind::Color, duration);
    TweenSlot& s = tween.Slot();
    s.from = {from.r, from.g, from.b, from.a};
    s.to = {to.r, to.g, to.b, to.a};
    s.setter = std::move(setter);
    return tween;
}

// --- Cancelling ---------------------------------------------------------------------------------

bool Tween::Cancel(Scene& scene, TweenId id) {
    // A scene without a tween system has nothing to cancel. During a step the slot is only marked
    // as done and is freed after the pass.
    TweenSystem* system = scene.FindSystem<TweenSystem>();
    return system != nullptr && system->Cancel(id);
}

int Tween::Cancel(GameObject& target) {
    TweenSystem* system = target.scene().FindSystem<TweenSystem>();
    return system != nullptr ? system->Cancel(static_cast<const Object&>(target)) : 0;
}

// Matches this component alone: tweens of the transform on the same game object go on.
int Tween::Cancel(Component& target) {
    TweenSystem* system = target.scene().FindSystem<TweenSystem>();
    return system != nullptr ? system->Cancel(static_cast<const Object&>(target)) : 0;
}

// --- Configuration ------------------------------------------------------------------------------

Tween Tween::SetEase(Ease ease) && {
    Slot().ease = ease;
    // The returned copy names the same slot and is again a temporary, so the next setter in the
    // chain accepts it.
    return *this;
}

Tween Tween::SetDelay(float seconds) && {
    // An infinite delay would never run out, so it counts as none, as do NaN and negative values.
    Slot().delayLeft = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) && {
    TweenSlot& s = Slot();
    s.loopType = type;
    // Any negative count becomes -1, and 0 becomes 1, so a tween has at least one pass.
    s.loops = count < 0 ? -1 : std::max(1, count);
    if (s.loops < 0 && s.duration <= 0) {
        // Each pass would end as it begins: looping for ever would never let a frame pass.
        Debug::LogWarning(
            "A tween of zero duration cannot loop for ever; it runs once. Give it a duration.");
        s.loops = 1;
    }
    return *this;
}

Tween Tween::SetIgnoreTimeScale(bool ignore) && {
    // Applies to the delay as well as the passes, since a step gets a single delta time for both.
    Slot().unscaled = ignore;
    return *this;
}

Tween Tween::SetOwner(Object& owner) && {
    TweenSlot& s = Slot();
    // The step casts the target of a transform tween to Transform, so putting another object there
    // would break it.
    if (s.kind != Kind::Float && s.kind != Kind::Vector2 && s.kind != Kind::Vector3 &&
        s.kind != Kind::Color) {
        Debug::LogError(
            "SetOwner is for value tweens; a transform or colour tween belongs to its target.");
        return *this;
    }
    s.target = Ref<Object>(owner);
    s.hasTarget = true;
    return *this;
}

Tween Tween::OnUpdate(std::function<void(float)> callback) && {
    // A later call replaces the earlier callback.
    Slot().onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) && {
    // The slot is already marked as done when this runs, so cancelling the tween's own id from it
    // returns false.
    Slot().onComplete = std::move(callback);
    return *this;
}

}  // namespace engine
