#pragma once

// Private to the physics module: closed-form distances between the convex shapes colliders
// make (boxes, spheres, capsules), many times cheaper than a GJK distance per pair.

#include <btBulletCollisionCommon.h>

#include <optional>

namespace engine::physics_detail {

// Bounds on the distance between two convex shapes' surfaces, measured as Bullet measures
// them (each shape's core grown by its margin): the distance lies in [lower, upper], and is
// negative where the surfaces overlap. `coresOverlap`: even the cores overlap, so the
// shapes are deeper in each other than the margins (upper is then minus both margins and
// lower unbounded).
struct DistanceBounds {
    float lower = 0, upper = 0;
    bool coresOverlap = false;
};

// What a caller needs told: the distance within `precision`, unless it is sooner known to
// be below `below` or above `above`.
struct DistanceQuery {
    float below = 0, above = 0, precision = 1e-3f;
};

// Bounds on the distance of two placed shapes when both are a box, a sphere or a capsule
// and at most one is a box; nothing for other pairs (two boxes, hulls), which GJK measures.
std::optional<DistanceBounds> BoundDistance(const btConvexShape& a, const btTransform& poseA,
                                            const btConvexShape& b, const btTransform& poseB,
                                            DistanceQuery query);

}  // namespace engine::physics_detail
