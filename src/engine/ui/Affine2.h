#pragma once

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

// A 2D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty). UI elements use it to go from
// their local layout space to screen pixels.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // A shift by t.
    static Affine2 Translate(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    // A scale about the origin.
    static Affine2 Scale(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    // Counter-clockwise turn in degrees.
    static Affine2 Rotate(float degrees) {
        const float r = degrees * Mathf::Deg2Rad;
        const float cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // This map after `o` (apply o first).
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    // The mapped point.
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Area scale (negative when mirrored).
    float Determinant() const { return a * d - b * c; }
    // The inverse map; a degenerate map (scale 0) inverts to one that sends all to far away.
    Affine2 Inverse() const {
        const float det = Determinant();
        if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, 1e30f, 1e30f};
        const float id = 1.0f / det;
        return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
    }
    // Length of the mapped x and y unit vectors.
    float ScaleX() const { return std::sqrt(a * a + b * b); }
    float ScaleY() const { return std::sqrt(c * c + d * d); }
    // Turn of the x axis in degrees, counter-clockwise.
    float RotationDeg() const { return std::atan2(b, a) * Mathf::Rad2Deg; }
};

}  // namespace engine
