#pragma once

#include <cstddef>

namespace engine {

// The shape of a tween's progress over its pass. Every curve starts at 0 and ends at 1;
// the back and elastic curves overshoot in between.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

// Number of curves in Ease.
inline constexpr std::size_t kEaseCount = static_cast<std::size_t>(Ease::OutBounce) + 1;

// The eased progress for linear progress t: exactly 0 at t <= 0 and exactly 1 at t >= 1.
float Evaluate(Ease ease, float t);

}  // namespace engine
