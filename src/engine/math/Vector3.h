/*
 * Provides the vector arithmetic that the rotation and matrix code builds on, passing vectors by
 * value and changing one in place only through the compound assignments. Lengths are guarded where
 * a vector is divided by its own length: normalized(), MoveTowards() and ClampMagnitude() each
 * handle a zero vector without dividing by zero.
 */
#pragma once

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

// A 3D vector of floats; y is up, the ground is the x/z plane.
struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    // Does not check s, so a caller that may have zero must test it first, as normalized() does.
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    // Exact comparison, so results that differ only by rounding are unequal.
    constexpr bool operator==(const Vector3&) const = default;

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Saves the square root; enough for comparing lengths, provided the limit is squared too.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    // Unit vector in the same direction, or zero for a (near) zero vector.
    Vector3 normalized() const {
        const float m = magnitude();
        // Returns exactly zero below the threshold, so callers can detect a missing direction with
        // sqrMagnitude() == 0, as Quaternion::LookRotation() does.
        return m > 1e-6f ? *this / m : zero();
    }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        // Order matters, since swapping the arguments negates the result: Cross(up(), forward())
        // is right().
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // Component-wise product.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    // Linear interpolation with t clamped to [0, 1].
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        // A t outside 0..1 continues along the line past a or b.
        return a + (b - a) * t;
    }
    // Moves current towards target by at most maxDistance.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
        const Vector3 d = target - current;
        const float m = d.magnitude();
        // From the origin to (3, 0, 4) with maxDistance 2, the distance is 5 and the result (1.2,
        // 0, 1.6). Returning target itself when it is within reach avoids overshoot and rounding
        // drift. A negative maxDistance moves away from the target.
        return m <= maxDistance || m == 0 ? target : current + d / m * maxDistance;
    }
    // Clamps the length to at most maxLength.
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        const float m = v.magnitude();
        // (6, 0, 8) has length 10, so a maxLength of 5 scales it by 0.5 to (3, 0, 4).
        return m > maxLength && m > 0 ? v * (maxLength / m) : v;
    }
};

// Lets the factor stand on the left as well.
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

}  // namespace engine
