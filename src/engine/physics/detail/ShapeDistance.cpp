#include "engine/physics/detail/ShapeDistance.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::physics_detail {

namespace {

// A shape's core in world space: a segment (a sphere's is a point) or a box, and the margin
// that grows it to the surface.
struct Core {
    bool box = false;
    btVector3 from, to;                 // segment ends
    btVector3 halfExtents;              // box half extents
    const btTransform* pose = nullptr;  // box pose
    float margin = 0;
};

bool CoreOf(const btConvexShape& shape, const btTransform& pose, Core& core) {
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
            core.from = core.to = pose.getOrigin();
            core.margin = shape.getMargin();
            return true;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            const btVector3 axis = pose.getBasis().getColumn(capsule.getUpAxis());
            const btScalar half = capsule.getHalfHeight();
            core.from = pose.getOrigin() - axis * half;
            core.to = pose.getOrigin() + axis * half;
            core.margin = shape.getMargin();
            return true;
        }
        case BOX_SHAPE_PROXYTYPE: {
            const auto& box = static_cast<const btBoxShape&>(shape);
            core.box = true;
            core.halfExtents = box.getHalfExtentsWithoutMargin();
            // A box thinner than its margin has no proper core: let GJK have it.
            if (core.halfExtents.minAxis() < 0) return false;
            core.pose = &pose;
            core.margin = shape.getMargin();
            return true;
        }
        default:
            return false;
    }
}

// Distance between two segments (closest points, as in Ericson's Real-Time Collision
// Detection, 5.1.9).
float SegmentDistance(const btVector3& p1, const btVector3& q1, const btVector3& p2,
                      const btVector3& q2) {
    constexpr float kEpsilon = 1e-12f;
    const btVector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = d1.dot(d1), e = d2.dot(d2), f = d2.dot(r);
    float s = 0, t = 0;
    if (a <= kEpsilon && e <= kEpsilon) return r.length();
    if (a <= kEpsilon) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = d1.dot(r);
        if (e <= kEpsilon) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = d1.dot(d2), denom = a * e - b * b;
            s = denom > 0 ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    return ((p1 + d1 * s) - (p2 + d2 * t)).length();
}

// Distance from a point to a box centred at the origin, in the box's frame.
float BoxPointDistance(const btVector3& p, const btVector3& half) {
    const float x = std::max(std::fabs(p.x()) - half.x(), 0.0f);
    const float y = std::max(std::fabs(p.y()) - half.y(), 0.0f);
    const float z = std::max(std::fabs(p.z()) - half.z(), 0.0f);
    return std::sqrt(x * x + y * y + z * z);
}

// Bounds on the distance from a segment to a box core. The distance from a point moving
// along the segment to a convex set is convex in the point's position and changes no faster
// than the point moves, so a golden-section search closes in on its least value and every
// step bounds it from both sides.
DistanceBounds SegmentBoxBounds(const Core& segment, const Core& box, float margins,
                                DistanceQuery query) {
    const btTransform inverse = box.pose->inverse();
    const btVector3 p = inverse(segment.from), q = inverse(segment.to);
    const btVector3 d = q - p;
    const float length = d.length();
    const btVector3& half = box.halfExtents;
    auto at = [&](float t) { return BoxPointDistance(p + d * t, half); };
    auto settle = [&](float best, float width) {
        DistanceBounds bounds;
        bounds.coresOverlap = best == 0;
        bounds.upper = best - margins;
        bounds.lower = bounds.coresOverlap ? -std::numeric_limits<float>::infinity()
                                           : std::max(best - width, 0.0f) - margins;
        return bounds;
    };
    // A lower bound from the segment's bounds against the box ends most far pairs at once.
    const btVector3 lo(std::min(p.x(), q.x()), std::min(p.y(), q.y()), std::min(p.z(), q.z()));
    const btVector3 hi(std::max(p.x(), q.x()), std::max(p.y(), q.y()), std::max(p.z(), q.z()));
    const float gx = std::max({lo.x() - half.x(), -half.x() - hi.x(), 0.0f});
    const float gy = std::max({lo.y() - half.y(), -half.y() - hi.y(), 0.0f});
    const float gz = std::max({lo.z() - half.z(), -half.z() - hi.z(), 0.0f});
    const float gap = std::sqrt(gx * gx + gy * gy + gz * gz);
    if (gap - margins > query.above)
        return {gap - margins, std::numeric_limits<float>::infinity(), false};
    // The least value stays within [low, high] as it narrows.
    constexpr float kGolden = 0.618034f;
    float low = 0, high = 1;
    float x1 = high - kGolden, x2 = low + kGolden;
    float f1 = at(x1), f2 = at(x2);
    for (;;) {
        const float best = std::min(f1, f2);
        const float width = (high - low) * length;
        if (best == 0 || width <= query.precision || best - margins < query.below ||
            std::max(best - width, 0.0f) - margins > query.above)
            return settle(best, width);
        if (f1 <= f2) {
            high = x2;
            x2 = x1;
            f2 = f1;
            x1 = high - kGolden * (high - low);
            f1 = at(x1);
        } else {
            low = x1;
            x1 = x2;
            f1 = f2;
            x2 = low + kGolden * (high - low);
            f2 = at(x2);
        }
    }
}

}  // namespace

std::optional<DistanceBounds> BoundDistance(const btConvexShape& a, const btTransform& poseA,
                                            const btConvexShape& b, const btTransform& poseB,
                                            DistanceQuery query) {
    Core ca, cb;
    if (!CoreOf(a, poseA, ca) || !CoreOf(b, poseB, cb) || (ca.box && cb.box)) return std::nullopt;
    const float margins = ca.margin + cb.margin;
    if (ca.box || cb.box)
        return ca.box ? SegmentBoxBounds(cb, ca, margins, query)
                      : SegmentBoxBounds(ca, cb, margins, query);
    const float core = SegmentDistance(ca.from, ca.to, cb.from, cb.to);
    DistanceBounds bounds;
    bounds.coresOverlap = core == 0;
    bounds.lower = bounds.upper = core - margins;
    if (bounds.coresOverlap) bounds.lower = -std::numeric_limits<float>::infinity();
    return bounds;
}

}  // namespace engine::physics_detail
