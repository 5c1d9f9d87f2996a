#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

// Signed distances of 2D shapes (negative inside), the pieces icons are drawn from with
// IconFactory::DrawShape. Units are the caller's: an icon spans -1..1.
class Sdf {
public:
    // A disc of radius `r` about `c`.
    static float Circle(Vector2 p, Vector2 c, float r) { return (p - c).magnitude() - r; }

    // A box of half size `half` about `c` with corners rounded by `radius`.
    static float Box(Vector2 p, Vector2 c, Vector2 half, float radius) {
        const Vector2 q{std::fabs(p.x - c.x) - (half.x - radius),
                        std::fabs(p.y - c.y) - (half.y - radius)};
        const Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        return outside.magnitude() + std::min(std::max(q.x, q.y), 0.0f) - radius;
    }

    // A stroke from `a` to `b`, `halfWidth` either side.
    static float Segment(Vector2 p, Vector2 a, Vector2 b, float halfWidth) {
        const Vector2 pa = p - a, ba = b - a;
        const float h = Mathf::Clamp01(Vector2::Dot(pa, ba) / Vector2::Dot(ba, ba));
        return (pa - ba * h).magnitude() - halfWidth;
    }

    // A circle outline of radius `r`, `halfWidth` either side.
    static float Ring(Vector2 p, Vector2 c, float r, float halfWidth) {
        return std::fabs((p - c).magnitude() - r) - halfWidth;
    }

    // A convex polygon given counter-clockwise (exact inside, close enough outside for edges).
    static float Polygon(Vector2 p, std::initializer_list<Vector2> points) {
        float d = -1e9f;
        const Vector2* v = points.begin();
        const std::size_t n = points.size();
        for (std::size_t i = 0; i < n; ++i) {
            const Vector2 a = v[i], b = v[(i + 1) % n];
            const Vector2 edge = (b - a).normalized();
            const Vector2 outward{edge.y, -edge.x};
            d = std::max(d, Vector2::Dot(p - a, outward));
        }
        return d;
    }

    // The part of the plane within `halfAngle` degrees of the +x axis.
    static float Wedge(Vector2 p, float halfAngle) {
        const float t = halfAngle * Mathf::Deg2Rad;
        const Vector2 upper{-std::sin(t), std::cos(t)}, lower{-std::sin(t), -std::cos(t)};
        return std::max(Vector2::Dot(p, upper), Vector2::Dot(p, lower));
    }

    // Inside either shape.
    static float Union(float a, float b) { return std::min(a, b); }
    // Inside `a` but outside `b`.
    static float Cut(float a, float b) { return std::max(a, -b); }
    // Inside both shapes.
    static float Both(float a, float b) { return std::max(a, b); }
};

}  // namespace engine
