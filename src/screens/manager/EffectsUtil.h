#pragma once

#include <functional>

#include "engine/time/Routine.h"
#include "engine/tween/TweenId.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

// The button effects every screen plays. A handler pops its button, then acts when the pop
// ends; while a pop of that target is in flight the handler ignores further clicks, so a
// double tap acts once.
class EffectsUtil {
public:
    using Action = std::function<void()>;

    // Scale reset to 1, set to 1.1, then eased back to 1 over `duretion` seconds
    // (in-out-back); `onAnimationDone` runs when it ends.
    static void ButtonClickEffect(engine::GameObject& target, Action onAnimationDone,
                                  float duretion);
    // Scale reset to 1, set to 1.1, then a shake (the 1.1 stays); `onAnimationDone` at the end.
    static void ButtonClickShakeEffect(engine::GameObject& target, Action onAnimationDone,
                                       float duretion);
    // True while a pop or shake-pop of the target is running.
    static bool IsPopInFlight(const engine::GameObject& target);
    // A wobble about z on real time after `delay`; the caller starts the routine.
    static engine::Routine ShakeOjectEffect(engine::Transform& t, float delay, float time,
                                            Action onComplete);
    // Sweeps the image's anchored x from start to end for ever (each pass restarts).
    static engine::TweenId ButtonShineEffect(float startPosX, float endPosX,
                                             engine::RectTransform& imageEffect, float effectTime,
                                             Action onAnimationDone);
    // Sweeps the anchored x from start to 0, then after 0.8 s to end; then `onAnimationDone`.
    static engine::TweenId TextShineEffect(float startPosX, float endPosX,
                                           engine::RectTransform& imageEffect, float effectTime,
                                           Action onAnimationDone);

    EffectsUtil() = delete;
};
