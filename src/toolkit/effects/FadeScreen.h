#pragma once

#include <functional>

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"

// A full-screen fade: tweens the alpha of `image` in or out, with a small overshoot so that
// the screen is fully covered (or clear) a little before the action runs.
class FadeScreen : public engine::Component {
public:
    // The full-screen picture.
    engine::Ref<engine::Image> image;
    // Its colour; only the alpha is animated.
    engine::Color color = engine::Color::black();

    // Fades in over `time` seconds (0 to 1.1), then calls `action`.
    void DisplayFade(float time, std::function<void()> action);
    // Fades out over `time` seconds (1 to -0.1), then calls `action`.
    void HideFade(float time, std::function<void()> action);
    // Switches this object on or off.
    void SetActiveFadeObject(bool active);
    // Paints `color` with alpha `x`, clamped to 0..1 (the tween overshoots that range).
    void UpdateImage(float x);

private:
    void Fade(float from, float to, float time, std::function<void()> action);
};
