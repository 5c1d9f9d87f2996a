/*
 * Holds a float colour as a plain value, with named constants, conversion from byte channels,
 * tinting and blending. Operations return new colours and only Lerp() clamps anything, namely its
 * t, so channels may leave 0..1.
 */
#pragma once

#include "engine/math/Mathf.h"

namespace engine {

// An RGBA colour, each channel 0..1; the default is opaque black.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    // A slightly warm yellow, not the pure 1, 1, 0.
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    // From 0..255 channels.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        // A channel of 51 gives 0.2; values outside 0..255 are not clamped.
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    // Compares floats exactly, with no tolerance.
    constexpr bool operator==(const Color&) const = default;
    // Alpha is multiplied too, so white leaves a colour unchanged and two half-transparent colours
    // give 0.25.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // The same colour with another alpha.
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Linear interpolation with t clamped to [0, 1].
    static constexpr Color Lerp(Color x, Color y, float t) {
        const float u = Mathf::Clamp01(t);
        return {x.r + (y.r - x.r) * u, x.g + (y.g - x.g) * u, x.b + (y.b - x.b) * u,
                x.a + (y.a - x.a) * u};
    }
};

}  // namespace engine
