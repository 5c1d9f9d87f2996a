/*
 * Runs wander and arrive steering on physics bodies and checks the paths they take. Each test
 * builds a walled yard or an open town block from static boxes, adds a capsule with a steering
 * behaviour, advances fixed steps of 0.02 s and measures position, velocity or heading. The long
 * wander tests collect extremes over 20000 steps and judge them at the end. The arrive tests look
 * at reaching a target, passing a corner, a frozen body and the change from one behaviour to the
 * other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/steering/ArriveBehaviour.h"
#include "engine/steering/WanderBehaviour.h"

namespace engine {
namespace {

// A 20 x 20 m yard (x and z from -10 to 10) with walls round it, on a floor.
class SteeringTest : public physics_test::PhysicsFixture {
protected:
    static constexpr float kRadius = 0.4f;

    SteeringTest() {
        world().SetGravity({0, -9.81f, 0});
        // The floor's top lies at y = 0. The walls are 1 m thick and centred at 10.5, so their
        // inner faces are at 10, and their length of 22 closes the corners.
        StaticBox("floor", {0, -0.5f, 0}, {30, 1, 30});
        StaticBox("wallW", {-10.5f, 1, 0}, {1, 2, 22});
        StaticBox("wallE", {10.5f, 1, 0}, {1, 2, 22});
        StaticBox("wallS", {0, 1, -10.5f}, {22, 2, 1});
        StaticBox("wallN", {0, 1, 10.5f}, {22, 2, 1});
    }

    // The capsule is 1.8 m high, so callers pass y = 0.9 to stand it on the floor. Frozen rotation
    // keeps contacts from tipping it over.
    GameObject& Agent(Vector3 at) {
        auto& go = Make("rival", at);
        go.AddComponent<CapsuleCollider>(CapsuleColliderDef{.radius = kRadius, .height = 1.8f});
        go.AddComponent<Rigidbody>(
            RigidbodyDef{.constraints = RigidbodyConstraints::FreezeRotation});
        return go;
    }
    WanderBehaviour& Wander(GameObject& agent) {
        auto& w = agent.AddComponent<WanderBehaviour>();
        // The corner comes first and then the size, so the area ends at -10 + 20 = 10 on both
        // axes, flush with the walls.
        w.playArea = Rect{-10, -10, 20, 20};
        return w;
    }
};

struct Box {
    Vector3 center, size;
};

TEST_F(SteeringTest, WanderStaysInTheYardAndNeverOverlapsABoxOver20000Steps) {
    const Box boxes[] = {{{-5, 1, -5}, {2, 2, 2}},     {{4, 1, -4}, {3, 2, 1.5f}},
                         {{0, 1, 0}, {1.5f, 2, 1.5f}}, {{-6, 1, 5}, {1, 2, 3}},
                         {{5, 1, 5}, {2, 2, 2}},       {{1, 1, 7}, {4, 2, 1}}};
    for (const Box& b : boxes) StaticBox("box", b.center, b.size);
    auto& agent = Agent({-2, 0.9f, -8});
    Wander(agent);

    float closest = 1e9f;  // least clearance between the capsule and any box, in the plane
    // Starts inverted, so the first position replaces both corners.
    Vector3 lo{1e9f, 0, 1e9f}, hi{-1e9f, 0, -1e9f};
    float travelled = 0;
    Vector3 last = agent.transform().position();
    for (int step = 0; step < 20000; ++step) {
        Steps(1);
        const Vector3 p = agent.transform().position();
        travelled += (p - last).magnitude();
        last = p;
        lo = {std::min(lo.x, p.x), 0, std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), 0, std::max(hi.z, p.z)};
        for (const Box& b : boxes) {
            // Gap to the box along each axis, zero when level with it. From the start (-2, -8) to
            // the box at (-5, -5), both gaps are 3 - 1 = 2, so the clearance is 2.83 - 0.4 = 2.43
            // m.
            const float dx = std::max(std::abs(p.x - b.center.x) - b.size.x / 2, 0.0f);
            const float dz = std::max(std::abs(p.z - b.center.z) - b.size.z / 2, 0.0f);
            closest = std::min(closest, std::sqrt(dx * dx + dz * dz) - kRadius);
        }
    }
    EXPECT_GT(closest, -0.01f);  // never inside a box (a centimetre of contact slop)
    // The centre must keep one radius from the wall face, so the limit is -9.6 with a centimetre
    // of slop.
    EXPECT_GT(lo.x, -10 + kRadius - 0.01f);
    EXPECT_GT(lo.z, -10 + kRadius - 0.01f);
    EXPECT_LT(hi.x, 10 - kRadius + 0.01f);
    EXPECT_LT(hi.z, 10 - kRadius + 0.01f);
    // The centre has at most 19.2 m of room on each axis.
    EXPECT_GT(hi.x - lo.x, 12.0f);  // it really roams the yard
    EXPECT_GT(hi.z - lo.z, 12.0f);
    EXPECT_GT(travelled, 500.0f);
}

// A town block of 44 x 40 m (x from -22 to 22, z from -6 to 34) with three houses and a few
// props, no walls round it: only the play area keeps the rival in.
class WanderBlockTest : public physics_test::PhysicsFixture {
protected:
    static constexpr float kRadius = 0.35f;
    static constexpr float kCell = 4;

    WanderBlockTest() {
        world().SetGravity({0, -9.81f, 0});
        // Reaches at least 8 m past the play area on every side, so a rival that left it would
        // still have ground under it and show up in the limits.
        StaticBox("ground", {0, -0.5f, 14}, {60, 1, 60});
        for (const Box& b : kObstacles) {
            auto& o = StaticBox("obstacle", b.center, b.size);
            // Only the obstacles report contacts. The ground does not, so an empty log means that
            // no house or prop was touched.
            o.AddComponent<physics_test::ContactLog>(&log);
        }
    }

    struct Box {
        Vector3 center, size;
    };
    static constexpr Box kObstacles[] = {
        {{-14, 1.5f, 26}, {6, 3, 6}}, {{0, 1.5f, 26}, {6, 3, 6}}, {{14, 1.5f, 26}, {6, 3, 6}},
        {{-9, 1, 8}, {2, 2, 2}},      {{8, 1, 4}, {3, 2, 1.5f}},  {{0, 1, 14}, {1.5f, 2, 1.5f}}};
};

TEST_F(WanderBlockTest, ARivalRoamsMostOfTheBlockIn400SecondsWithoutLeavingItOrTouchingAnything) {
    auto& agent = Make("rival", {-18, 0.9f, -3});
    agent.AddComponent<CapsuleCollider>(CapsuleColliderDef{.radius = kRadius, .height = 1.8f});
    agent.AddComponent<Rigidbody>(
        RigidbodyDef{.constraints = RigidbodyConstraints::FreezeRotation});
    auto& wander = agent.AddComponent<WanderBehaviour>();
    wander.playArea = Rect{-22, -6, 44, 40};

    const int columns = 11, rows = 10;  // 110 cells of 4 m
    std::vector<bool> seen(columns * rows, false);
    Vector3 lo{1e9f, 0, 1e9f}, hi{-1e9f, 0, -1e9f};
    float maxTurn = 0;  // degrees per second
    Vector3 lastHeading = wander.heading();
    for (int step = 0; step < 20000; ++step) {  // 400 s
        Steps(1);
        const Vector3 p = agent.transform().position();
        lo = {std::min(lo.x, p.x), 0, std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), 0, std::max(hi.z, p.z)};
        // The start (-18, -3) falls in column 1 and row 0, index 1. Clamping keeps the index
        // inside the vector even at x = 22, which would give column 11.
        const int cx = std::clamp(static_cast<int>((p.x + 22) / kCell), 0, columns - 1);
        const int cz = std::clamp(static_cast<int>((p.z + 6) / kCell), 0, rows - 1);
        seen[cz * columns + cx] = true;
        const Vector3 h = wander.heading();
        // Rounding can push the dot product of two equal headings just above 1, where acos gives
        // NaN.
        const float turn =
            std::acos(std::clamp(Vector3::Dot(h, lastHeading), -1.0f, 1.0f)) * Mathf::Rad2Deg;
        // Degrees in one step divided by the step time: 2.4 degrees in 0.02 s is 120 per second.
        maxTurn = std::max(maxTurn, turn / 0.02f);
        lastHeading = h;
    }
    const int visited = static_cast<int>(std::count(seen.begin(), seen.end(), true));
    std::printf("wander visited %d of 110 cells of 4 m in 400 s\n", visited);
    EXPECT_GE(visited, 80) << "most of the block";
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // log.
    EXPECT_TRUE(log.empty()) << log.front();  // never ran into a house or a prop
    // Its position (where the runner stands) never leaves the area.
    EXPECT_GT(lo.x, -22);
    EXPECT_GT(lo.z, -6);
    EXPECT_LT(hi.x, 22);
    EXPECT_LT(hi.z, 34);
    EXPECT_LE(maxTurn, wander.maxTurnRate + 0.5f);  // about 120 degrees per second
}

TEST_F(SteeringTest, ArriveReachesItsTargetFacingItsWayAndStaysThere) {
    auto& agent = Agent({-4, 0.9f, -3});
    auto& arrive = agent.AddComponent<ArriveBehaviour>();
    auto& home = Make("HouseAI_0", {5, 0, 4});
    arrive.target = Ref<Transform>(home.transform());
    arrive.maxSpeed = 3;

    // The target is about 11.4 m away and 20 steps at 3 m/s cover at most 1.2 m, so the body
    // should still be at full speed.
    Steps(20);
    const Vector3 v = agent.GetComponent<Rigidbody>()->velocity();
    EXPECT_NEAR(Vector3::Dot(agent.transform().forward(), Vector3{v.x, 0, v.z}.normalized()), 1.0f,
                1e-3f);
    EXPECT_NEAR(v.magnitude(), 3.0f, 0.05f);

    Steps(300);
    EXPECT_TRUE(arrive.HasArrived());
    const Vector3 reached = agent.transform().position();
    Steps(300);
    const Vector3 stayed = agent.transform().position();
    // Height is left out, because the target lies at y = 0 and the body's centre does not.
    EXPECT_LT(Vector3::Distance({stayed.x, 0, stayed.z}, {5, 0, 4}), arrive.arriveDistance);
    EXPECT_LT(Vector3::Distance(reached, stayed), 1e-3f);
}

TEST_F(SteeringTest, AWideFeelerSteersTheBodyClearOfACornerItsCentreWouldJustMiss) {
    // A box between the body and its target, its edge a hand's breadth beside the straight
    // line: the centre ray misses it, the body's side does not.
    for (const float width : {0.0f, 0.5f}) {
        SCOPED_TRACE(width);
        // The box spans x from 0.1 to 1.4. A body going straight down x = 0 reaches to x = 0.4 and
        // would hit it, while its centre line passes 0.1 m clear.
        auto& box = StaticBox("planter", {0.65f + 0.1f, 1, 0}, {1.3f, 2, 1.3f});
        auto& agent = Agent({0, 0.9f, 4});
        auto& arrive = agent.AddComponent<ArriveBehaviour>();
        arrive.targetPosition = {0, 0, -6};
        arrive.maxSpeed = 3;
        arrive.feelerLength = 2;
        arrive.feelerWidth = width;
        bool bumped = false;
        for (int i = 0; i < 400; ++i) {
            Steps(1);
            const Vector3 p = agent.transform().position();
            // Counts as a bump when the centre is right of x = -0.31 while within 1.05 m of the
            // box's middle in z.
            bumped = bumped || (p.x > 0.1f - kRadius - 0.01f && std::fabs(p.z) < 0.65f + kRadius);
        }
        EXPECT_TRUE(arrive.HasArrived());
        EXPECT_EQ(bumped, width == 0);
        // Both rounds share one scene, so the first box and body must go before the second round
        // places its own.
        scene().Destroy(box);
        scene().Destroy(agent);
        Steps(1);
    }
}

TEST_F(SteeringTest, BracedBodyKeepsItsTurnWhileArriveStaysOn) {
    auto& agent = Agent({0, 0.9f, 0});
    auto& arrive = agent.AddComponent<ArriveBehaviour>();
    arrive.targetPosition = {6, 0, 0};
    Steps(10);
    auto& body = *agent.GetComponent<Rigidbody>();
    body.SetConstraints(RigidbodyConstraints::FreezeAll);  // braced against the house
    body.SetVelocity(Vector3::zero());
    // The target lies along x, a quarter turn away, so steering that still turned the body would
    // show clearly.
    agent.transform().SetEulerAngles({0, 0, 0});  // not towards the target
    const Vector3 braced = agent.transform().position();
    const Quaternion turned = agent.transform().rotation();
    Steps(20);
    EXPECT_EQ(agent.transform().position(), braced);
    EXPECT_LT(Quaternion::Angle(agent.transform().rotation(), turned), 0.01f);
}

TEST_F(SteeringTest, SwitchingFromWanderToArriveChangesCourseWithinOneStep) {
    auto& agent = Agent({0, 0.9f, 0});
    auto& wander = Wander(agent);
    auto& arrive = agent.AddComponent<ArriveBehaviour>();
    arrive.targetPosition = {-8, 0, -8};
    arrive.SetEnabled(false);
    Steps(100);
    auto& body = *agent.GetComponent<Rigidbody>();
    const Vector3 home = Vector3{-8, 0, -8} - agent.transform().position();
    const Vector3 toHome = Vector3{home.x, 0, home.z}.normalized();
    // If wandering already led towards home, the final check would prove nothing. 0.95 is about 18
    // degrees off course, and 0.99 below is about 8.
    ASSERT_LT(Vector3::Dot(Vector3{body.velocity().x, 0, body.velocity().z}.normalized(), toHome),
              0.95f);

    // Wander goes off before arrive comes on, so the two are not enabled together.
    wander.SetEnabled(false);
    arrive.SetEnabled(true);
    Steps(1);
    const Vector3 v = body.velocity();
    EXPECT_GT(Vector3::Dot(Vector3{v.x, 0, v.z}.normalized(), toHome), 0.99f);
}

}  // namespace
}  // namespace engine
