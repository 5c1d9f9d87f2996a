/*
 * Both fades run through one tween helper, which feeds each value to the image painter and calls
 * the caller's action on completion.
 */
#include "toolkit/effects/FadeScreen.h"

#include <algorithm>
#include <utility>

#include "engine/object/GameObject.h"
#include "engine/tween/Tween.h"

void FadeScreen::DisplayFade(float time, std::function<void()> action) {
    // At an even pace, alpha reaches 1 after about 91% of the time, since 1 / 1.1 is 0.91.
    Fade(0, 1.1f, time, std::move(action));
}

void FadeScreen::HideFade(float time, std::function<void()> action) {
    Fade(1, -0.1f, time, std::move(action));
}

void FadeScreen::SetActiveFadeObject(bool active) { gameObject().SetActive(active); }

void FadeScreen::UpdateImage(float x) {
    if (!image) return;
    // An alpha outside 0..1 would reach the blender as is; the overshoot only means "done".
    image->color = engine::Color{color.r, color.g, color.b, std::clamp(x, 0.0f, 1.0f)};
}

void FadeScreen::Fade(float from, float to, float time, std::function<void()> action) {
    engine::Tween::Value(scene(), from, to, time, [this](float x) { UpdateImage(x); })
        .SetOwner(*this)
        .OnComplete([action = std::move(action)] {
            // Calling an empty std::function would throw, so a fade may be given no action.
            if (action) action();
        });
}
