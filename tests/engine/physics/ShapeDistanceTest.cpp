#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/physics/detail/ShapeDistance.h"

namespace engine::physics_detail {
namespace {

// The closed-form distances of the trigger checks, on the shapes colliders make, against a
// plain reference: one shape's core sampled densely, the other's distance to each sample.
struct Pair {
    std::string name;
    std::unique_ptr<btConvexShape> a, b;
};

std::unique_ptr<btConvexShape> Box(float x, float y, float z) {
    return std::make_unique<btBoxShape>(btVector3(x, y, z));
}

btTransform RandomPose(std::mt19937& random, float reach) {
    std::uniform_real_distribution<float> at(-reach, reach), turn(-1, 1);
    btQuaternion q(turn(random), turn(random), turn(random), turn(random));
    if (q.length2() < 1e-4f) q = btQuaternion::getIdentity();
    return btTransform(q.normalized(), btVector3(at(random), at(random), at(random)));
}

// A sphere's or capsule's core: the segment its margin grows into the shape.
std::pair<btVector3, btVector3> Segment(const btConvexShape& shape, const btTransform& pose) {
    if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) return {pose.getOrigin(), pose.getOrigin()};
    const auto& capsule = static_cast<const btCapsuleShape&>(shape);
    const btVector3 axis = pose.getBasis().getColumn(capsule.getUpAxis()) * capsule.getHalfHeight();
    return {pose.getOrigin() - axis, pose.getOrigin() + axis};
}

float CoreDistanceTo(const btConvexShape& shape, const btTransform& pose, const btVector3& p) {
    if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const btVector3 q = pose.invXform(p);
        const btVector3 h = static_cast<const btBoxShape&>(shape).getHalfExtentsWithoutMargin();
        const btVector3 out(std::max(std::fabs(q.x()) - h.x(), 0.0f),
                            std::max(std::fabs(q.y()) - h.y(), 0.0f),
                            std::max(std::fabs(q.z()) - h.z(), 0.0f));
        return out.length();
    }
    const auto [from, to] = Segment(shape, pose);
    const btVector3 d = to - from;
    const float t = d.length2() > 0 ? std::clamp((p - from).dot(d) / d.length2(), 0.0f, 1.0f) : 0;
    return (p - (from + d * t)).length();
}

// The surface distance, from 20,001 points along b's core (within a tenth of a millimetre
// for the cores here).
float Reference(const btConvexShape& a, const btTransform& pa, const btConvexShape& b,
                const btTransform& pb) {
    const auto [from, to] = Segment(b, pb);
    float best = std::numeric_limits<float>::infinity();
    for (int k = 0; k <= 20000; ++k)
        best = std::min(best, CoreDistanceTo(a, pa, from + (to - from) * (k / 20000.0f)));
    return best - a.getMargin() - b.getMargin();
}

TEST(ShapeDistanceTest, BoundsHoldTheDistanceOfEveryPairOfShapes) {
    std::vector<Pair> pairs;
    // A bucket's trigger against a runner, a bone, a ball; spheres and capsules together.
    pairs.push_back(
        {"box-capsule", Box(0.45f, 0.5f, 0.45f), std::make_unique<btCapsuleShape>(0.4f, 1.0f)});
    pairs.push_back({"box-capsule along x", Box(0.45f, 0.5f, 0.45f),
                     std::make_unique<btCapsuleShapeX>(0.1f, 0.3f)});
    pairs.push_back({"box-sphere", Box(1.35f, 0.65f, 0.7f), std::make_unique<btSphereShape>(0.3f)});
    pairs.push_back({"thin box-capsule", Box(0.05f, 1.0f, 2.0f),
                     std::make_unique<btCapsuleShapeZ>(0.2f, 0.0f)});
    pairs.push_back({"capsule-capsule", std::make_unique<btCapsuleShape>(0.4f, 1.0f),
                     std::make_unique<btCapsuleShapeZ>(0.1f, 0.5f)});
    pairs.push_back({"sphere-capsule", std::make_unique<btSphereShape>(0.2f),
                     std::make_unique<btCapsuleShape>(0.4f, 1.0f)});
    pairs.push_back({"sphere-sphere", std::make_unique<btSphereShape>(0.2f),
                     std::make_unique<btSphereShape>(0.5f)});
    const DistanceQuery exact{.below = -1e9f, .above = 1e9f, .precision = 1e-4f};
    std::mt19937 random(7);
    for (const Pair& pair : pairs) {
        int apart = 0, overlapping = 0;
        for (int i = 0; i < 400; ++i) {
            const btTransform pa = RandomPose(random, 0.2f), pb = RandomPose(random, 1.2f);
            const float margins = pair.a->getMargin() + pair.b->getMargin();
            const auto bounds = BoundDistance(*pair.a, pa, *pair.b, pb, exact);
            ASSERT_TRUE(bounds) << pair.name;
            const float reference = Reference(*pair.a, pa, *pair.b, pb);
            if (reference <= -margins) {
                EXPECT_TRUE(bounds->coresOverlap) << pair.name << " #" << i;
                EXPECT_FLOAT_EQ(bounds->upper, -margins) << pair.name << " #" << i;
                ++overlapping;
                continue;
            }
            EXPECT_LE(bounds->lower, reference + 1e-5f) << pair.name << " #" << i;
            EXPECT_GE(bounds->upper, reference - 1e-4f) << pair.name << " #" << i;
            EXPECT_LE(bounds->upper - bounds->lower, exact.precision + 1e-5f) << pair.name;
            // GJK converges from above: never shorter than the distance.
            btGjkEpaSolver2::sResults gjk;
            if (btGjkEpaSolver2::Distance(pair.a.get(), pa, pair.b.get(), pb,
                                          pb.getOrigin() - pa.getOrigin(), gjk)) {
                EXPECT_GE(gjk.distance - margins, bounds->lower - 1e-4f) << pair.name;
            }
            ++apart;
        }
        EXPECT_GT(apart, 20) << pair.name;
        // Cores of no volume (points, segments) never quite meet at random.
        if (pair.a->getShapeType() == BOX_SHAPE_PROXYTYPE) {
            EXPECT_GT(overlapping, 5) << pair.name;
        }
    }
}

TEST(ShapeDistanceTest, StopsOnceTheDistanceIsKnownToBeOutsideTheRange) {
    const auto box = Box(0.45f, 0.5f, 0.45f);
    const btCapsuleShape runner(0.4f, 1.0f);
    const btTransform at(btQuaternion::getIdentity(), btVector3(0, 0.5f, 0));
    const DistanceQuery query{.below = 0.01f, .above = 0.02f, .precision = 1e-6f};
    // Far off: known from the runner's bounds alone, without narrowing it down.
    const btTransform far(btQuaternion(btVector3(1, 0, 0), 0.5f), btVector3(3, 0.5f, 0));
    const auto apart = BoundDistance(*box, at, runner, far, query);
    ASSERT_TRUE(apart);
    EXPECT_GT(apart->lower, query.above);
    EXPECT_GT(apart->upper - apart->lower, 1.0f);
    // Leaning into the bucket's side: known to touch before the search narrows down.
    const btTransform leaning(btQuaternion(btVector3(0, 0, 1), 0.3f), btVector3(0.8f, 0.5f, 0));
    const auto touching = BoundDistance(*box, at, runner, leaning, query);
    ASSERT_TRUE(touching);
    EXPECT_LT(touching->upper, query.below);
    EXPECT_FALSE(touching->coresOverlap);
    // Standing in the bucket: the cores overlap.
    const auto inside = BoundDistance(*box, at, runner, at, query);
    ASSERT_TRUE(inside);
    EXPECT_TRUE(inside->coresOverlap);
    EXPECT_FLOAT_EQ(inside->upper, -(box->getMargin() + runner.getMargin()));
    // Two boxes are GJK's.
    EXPECT_FALSE(BoundDistance(*box, at, *box, far, query));
}

}  // namespace
}  // namespace engine::physics_detail
