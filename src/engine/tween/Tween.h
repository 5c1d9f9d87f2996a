#pragma once

#include <cstdint>
#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/ColorTarget.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/ShakeParams.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenSlot.h"

namespace engine {

class Component;
class GameObject;
class Object;
class Scene;
class Transform;
class TweenSystem;

// Starts a tween in the target's scene and configures it with chained calls, e.g.
//   TweenId id = Tween::Scale(t, Vector3::one(), 0.2f).SetEase(Ease::InOutBack)
//                    .SetLoops(2, LoopType::PingPong).OnComplete([] { ... });
// The chain must be written in one expression (the setters work on temporaries only); what
// remains is the tween's id. Start values of transform and colour tweens are read when the
// tween begins (after its delay). Looping tweens call OnComplete after their last pass only.
class Tween {
public:
    // --- Transform tweens (the transform's destruction ends them quietly) ---
    // World position to `to`.
    static Tween Move(Transform& target, Vector3 to, float duration);
    // One axis of the world position.
    static Tween MoveX(Transform& target, float to, float duration);
    static Tween MoveY(Transform& target, float to, float duration);
    static Tween MoveZ(Transform& target, float to, float duration);
    // Local position to `to`.
    static Tween MoveLocal(Transform& target, Vector3 to, float duration);
    // One axis of the local position.
    static Tween MoveLocalX(Transform& target, float to, float duration);
    static Tween MoveLocalY(Transform& target, float to, float duration);
    static Tween MoveLocalZ(Transform& target, float to, float duration);
    // Local scale to `to`.
    static Tween Scale(Transform& target, Vector3 to, float duration);
    // Local rotation to Euler angles in degrees, interpolated angle by angle (so 180 to 360
    // about z turns through 270).
    static Tween Rotate(Transform& target, Vector3 toEulerDegrees, float duration);
    // Wobbles the local position about where it was and ends there.
    static Tween ShakePosition(Transform& target, float duration, ShakeParams params = {});
    // Wobbles the local rotation about where it was (strength in degrees) and ends there.
    static Tween ShakeRotation(Transform& target, float duration, ShakeParams params = {});

    // --- Colour tweens (the target must be an engine component) ---
    // Alpha of the target's colour; the other channels are left as they are.
    static Tween Alpha(ColorTarget& target, float to, float duration);
    // The whole colour.
    static Tween ColorTo(ColorTarget& target, Color to, float duration);

    // --- Value tweens: every step hands the value to `setter` ---
    static Tween Value(Scene& scene, float from, float to, float duration,
                       std::function<void(float)> setter);
    static Tween Value(Scene& scene, Vector2 from, Vector2 to, float duration,
                       std::function<void(Vector2)> setter);
    static Tween Value(Scene& scene, Vector3 from, Vector3 to, float duration,
                       std::function<void(Vector3)> setter);
    static Tween Value(Scene& scene, Color from, Color to, float duration,
                       std::function<void(Color)> setter);

    // --- Cancelling (no callbacks run) ---
    // Ends one tween of the scene; false when it is not running.
    static bool Cancel(Scene& scene, TweenId id);
    // Ends every tween of the object and of its components; returns how many.
    static int Cancel(GameObject& target);
    // Ends every tween of the component; returns how many.
    static int Cancel(Component& target);

    // --- Configuration, chained on the tween just made ---
    // The curve of each pass (linear by default).
    Tween SetEase(Ease ease) &&;
    // Seconds to wait before the first pass.
    Tween SetDelay(float seconds) &&;
    // Number of passes in all (1 by default); negative runs for ever.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) &&;
    // Runs on unscaled time, unaffected by Time::timeScale.
    Tween SetIgnoreTimeScale(bool ignore = true) &&;
    // Binds a value tween to an object: its destruction ends the tween quietly, and
    // cancelling the object cancels the tween.
    Tween SetOwner(Object& owner) &&;
    // Called every step with the eased progress (0 at the start value, 1 at the end value).
    Tween OnUpdate(std::function<void(float)> callback) &&;
    // Called once when the last pass ends (never for a cancelled tween or a lost target).
    Tween OnComplete(std::function<void()> callback) &&;

    // The tween's id (0 when none was made).
    TweenId id() const { return id_; }
    operator TweenId() const { return id_; }

private:
    Tween(TweenSystem* system, std::uint32_t index, TweenId id)
        : system_(system), index_(index), id_(id) {}
    static Tween Make(Scene& scene, TweenSlot::Kind kind, float duration);
    static Tween OnTransform(Transform& target, TweenSlot::Kind kind, int axis, Vector3 to,
                             float duration);
    // The slot being configured (asserts the tween has not begun stepping).
    TweenSlot& Slot() const;

    TweenSystem* system_;  // lives as long as the scene; a Tween lives for one expression
    std::uint32_t index_;
    TweenId id_;
};

}  // namespace engine
