/*
 * Shapes a tween's linear progress through a table of small stateless functions. Evaluate settles
 * both ends itself, then uses the Ease value as an index into kCurves, so the curves only ever see
 * t strictly between 0 and 1.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// The usual overshoot constants of the back curves (about 10 % overshoot).
constexpr float kBack = 1.70158f;
// InOutBack halves its curve's height and with it the overshoot; the larger constant, about 2.59,
// brings that back to about 10 %.
constexpr float kBackInOut = kBack * 1.525f;

float Linear(float t) { return t; }
float InQuad(float t) { return t * t; }
float OutQuad(float t) { return 1 - (1 - t) * (1 - t); }
float InOutQuad(float t) { return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2; }
float InCubic(float t) { return t * t * t; }
float OutCubic(float t) { return 1 - std::pow(1 - t, 3.0f); }
float InOutCubic(float t) { return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2; }
float InSine(float t) { return 1 - std::cos(t * Mathf::PI / 2); }
float OutSine(float t) { return std::sin(t * Mathf::PI / 2); }
float InOutSine(float t) { return -(std::cos(Mathf::PI * t) - 1) / 2; }
// At t = 0 this would give 2^-10, about 0.001, so the expo curves rely on the pinned ends in
// Evaluate.
float InExpo(float t) { return std::pow(2.0f, 10 * t - 10); }
float OutExpo(float t) { return 1 - std::pow(2.0f, -10 * t); }
float InOutExpo(float t) {
    return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
}
float InBack(float t) { return (kBack + 1) * t * t * t - kBack * t * t; }
float OutBack(float t) {
    const float u = t - 1;
    return 1 + (kBack + 1) * u * u * u + kBack * u * u;
}
float InOutBack(float t) {
    if (t < 0.5f) return (std::pow(2 * t, 2.0f) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2;
    const float u = 2 * t - 2;
    return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
}
// One swing takes 0.3 of t, and the power of two damps each swing.
float OutElastic(float t) {
    constexpr float c4 = 2 * Mathf::PI / 3;
    return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
}
// Four parabolas that meet at height 1. As n = d * d, the first reaches 1 at t = 1 / d; the second
// dips to 0.75 at 1.5 / d and is back at 1 at 2 / d.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

using Curve = float (*)(float);

// Indexed by Ease; the order must match the enumeration.
constexpr std::array<Curve, kEaseCount> kCurves = {
    Linear,    InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InSine,     OutSine,
    InOutSine, InExpo, OutExpo, InOutExpo, InBack,  OutBack,  InOutBack,  OutElastic, OutBounce,
};

}  // namespace

// NaN fails t > 0 and gives 0; a value outside the table falls back to linear.
float Evaluate(Ease ease, float t) {
    // The ends are pinned so that every tween lands exactly on its end values.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    const auto index = static_cast<std::size_t>(ease);
    return index < kCurves.size() ? kCurves[index](t) : t;
}

}  // namespace engine
