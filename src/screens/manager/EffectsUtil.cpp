/*
 * Builds the button pops, the wobble and the shine sweeps on top of the tween system and one
 * coroutine. Work that outlives the call holds weak references to its target and checks them
 * before each use, so a target destroyed midway ends the effect quietly.
 */
#include "screens/manager/EffectsUtil.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Vector3;

// Starts the pop: rest scale 1, enlarged by a tenth.
Vector3 Enlarge(engine::GameObject& target) {
    // Resetting to 1 first keeps pops from compounding: a target caught at 1.1 goes back to 1.1,
    // not to 1.21.
    target.transform().SetLocalScale(Vector3::one());
    const Vector3 rest = target.transform().localScale();
    target.transform().SetLocalScale(rest * 1.1f);
    return rest;
}

void SetAnchoredX(const engine::Ref<engine::RectTransform>& rect, float x) {
    if (!rect) return;
    engine::Vector2 p = rect->anchoredPosition();
    p.x = x;
    rect->SetAnchoredPosition(p);
}

}  // namespace

void EffectsUtil::ButtonClickEffect(engine::GameObject& target, Action onAnimationDone,
                                    float duretion) {
    const Vector3 rest = Enlarge(target);
    engine::Tween::Scale(target.transform(), rest, duretion)
        .SetEase(engine::Ease::InOutBack)
        .OnComplete([done = std::move(onAnimationDone)] {
            if (done) done();
        });
}

void EffectsUtil::ButtonClickShakeEffect(engine::GameObject& target, Action onAnimationDone,
                                         float duretion) {
    // The returned rest scale is dropped because only the rotation is tweened; the z strength of
    // 12 tilts the target in the screen plane.
    Enlarge(target);
    engine::Tween::ShakeRotation(target.transform(), duretion, {.strength = {0, 0, 12}})
        .SetEase(engine::Ease::InOutBack)
        .OnComplete([done = std::move(onAnimationDone)] {
            if (done) done();
        });
}

// Asks about the transform as a whole, not about one kind of effect. A scene without a tween
// system answers false.
bool EffectsUtil::IsPopInFlight(const engine::GameObject& target) {
    const auto* tweens = target.scene().FindSystem<engine::TweenSystem>();
    return tweens != nullptr && tweens->IsTweening(target.transform());
}

engine::Routine EffectsUtil::ShakeOjectEffect(engine::Transform& t, float delay, float time,
                                              Action onComplete) {
    engine::Ref<engine::Transform> target(t);
    co_await engine::RealSeconds{delay};
    // The target may be destroyed during any wait, so it is checked after each one; in that case
    // onComplete is not called.
    if (!target) co_return;
    const engine::Quaternion rest = target->localRotation();
    float p = 0;
    // Progress p runs from 0 to 1 at this rate: with time 0.5 the rate is 2, so a 0.02 s frame
    // adds 0.04 and the loop takes about 25 frames. The huge rate for a zero or negative time
    // avoids the division and ends the loop after the first frame that has a non-zero delta.
    const float rate = time > 0 ? 1.0f / time : 1e9f;
    while (p < 1) {
        // The cosine swings about 28.6 degrees either way and is cut at 15, so the wobble holds at
        // its limits for part of each swing. At p = 0 it gives 28.6, clamped to 15.
        const float a =
            engine::Mathf::Clamp(std::cos(20 * p) * 180 / engine::Mathf::PI * 0.5f, -15.0f, 15.0f);
        target->SetLocalRotation(engine::Quaternion::Euler({0, 0, a}));
        co_await engine::NextFrame{};
        if (!target) co_return;
        p += target->gameObject().scene().engine().time().deltaTime * rate;
    }
    co_await engine::NextFrame{};
    if (!target) co_return;
    // Restores the rotation read after the delay, since the last wobble angle is rarely the
    // resting one.
    target->SetLocalRotation(rest);
    if (onComplete) onComplete();
}

engine::TweenId EffectsUtil::ButtonShineEffect(float startPosX, float endPosX,
                                               engine::RectTransform& imageEffect, float effectTime,
                                               Action onAnimationDone) {
    engine::Ref<engine::RectTransform> rect(imageEffect);
    // Places the image at the start at once instead of waiting for the first tween step.
    SetAnchoredX(rect, startPosX);
    return engine::Tween::Value(imageEffect.scene(), startPosX, endPosX, effectTime,
                                [rect](float x) { SetAnchoredX(rect, x); })
        .SetOwner(imageEffect)
        .SetLoops(-1, engine::LoopType::Restart)
        .OnComplete([done = std::move(onAnimationDone)] {
            if (done) done();
        });
}

// Two tweens in a row, each lasting effectTime: with 0.5 the whole sweep takes 0.5 + 0.8 + 0.5 =
// 1.8 s. The returned id belongs to the first one only.
engine::TweenId EffectsUtil::TextShineEffect(float startPosX, float endPosX,
                                             engine::RectTransform& imageEffect, float effectTime,
                                             Action onAnimationDone) {
    engine::Ref<engine::RectTransform> rect(imageEffect);
    SetAnchoredX(rect, startPosX);
    engine::Scene* scene = &imageEffect.scene();
    return engine::Tween::Value(*scene, startPosX, 0.0f, effectTime,
                                [rect](float x) { SetAnchoredX(rect, x); })
        .SetOwner(imageEffect)
        .OnComplete([rect, scene, endPosX, effectTime, done = std::move(onAnimationDone)] {
            // If the image is gone after the first leg, the second never starts and
            // onAnimationDone is not called.
            if (!rect) return;
            engine::Tween::Value(*scene, 0.0f, endPosX, effectTime,
                                 [rect](float x) { SetAnchoredX(rect, x); })
                .SetOwner(*rect.Get())
                .SetDelay(0.8f)
                .OnComplete([done] {
                    if (done) done();
                });
        });
}
