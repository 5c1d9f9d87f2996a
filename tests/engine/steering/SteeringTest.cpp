#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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
        StaticBox("floor", {0, -0.5f, 0}, {30, 1, 30});
        StaticBox("wallW", {-10.5f, 1, 0}, {1, 2, 22});
        StaticBox("wallE", {10.5f, 1, 0}, {1, 2, 22});
        StaticBox("wallS", {0, 1, -10.5f}, {22, 2, 1});
        StaticBox("wallN", {0, 1, 10.5f}, {22, 2, 1});
    }

    GameObject& Agent(Vector3 at) {
        auto& go = Make("rival", at);
        go.AddComponent<CapsuleCollider>(CapsuleColliderDef{.radius = kRadius, .height = 1.8f});
        go.AddComponent<Rigidbody>(
            RigidbodyDef{.constraints = RigidbodyConstraints::FreezeRotation});
        return go;
    }
    WanderBehaviour& Wander(GameObject& agent) {
        auto& w = agent.AddComponent<WanderBehaviour>();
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
            const float dx = std::max(std::abs(p.x - b.center.x) - b.size.x / 2, 0.0f);
            const float dz = std::max(std::abs(p.z - b.center.z) - b.size.z / 2, 0.0f);
            closest = std::min(closest, std::sqrt(dx * dx + dz * dz) - kRadius);
        }
    }
    EXPECT_GT(closest, -0.01f);  // never inside a box (a centimetre of contact slop)
    EXPECT_GT(lo.x, -10 + kRadius - 0.01f);
    EXPECT_GT(lo.z, -10 + kRadius - 0.01f);
    EXPECT_LT(hi.x, 10 - kRadius + 0.01f);
    EXPECT_LT(hi.z, 10 - kRadius + 0.01f);
    EXPECT_GT(hi.x - lo.x, 12.0f);  // it really roams the yard
    EXPECT_GT(hi.z - lo.z, 12.0f);
    EXPECT_GT(travelled, 500.0f);
}

TEST_F(SteeringTest, ArriveReachesItsTargetFacingItsWayAndStaysThere) {
    auto& agent = Agent({-4, 0.9f, -3});
    auto& arrive = agent.AddComponent<ArriveBehaviour>();
    auto& home = Make("HouseAI_0", {5, 0, 4});
    arrive.target = Ref<Transform>(home.transform());
    arrive.maxSpeed = 3;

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
    EXPECT_LT(Vector3::Distance({stayed.x, 0, stayed.z}, {5, 0, 4}), arrive.arriveDistance);
    EXPECT_LT(Vector3::Distance(reached, stayed), 1e-3f);
}

TEST_F(SteeringTest, BracedBodyKeepsItsTurnWhileArriveStaysOn) {
    auto& agent = Agent({0, 0.9f, 0});
    auto& arrive = agent.AddComponent<ArriveBehaviour>();
    arrive.targetPosition = {6, 0, 0};
    Steps(10);
    auto& body = *agent.GetComponent<Rigidbody>();
    body.SetConstraints(RigidbodyConstraints::FreezeAll);  // braced against the house
    body.SetVelocity(Vector3::zero());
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
    ASSERT_LT(Vector3::Dot(Vector3{body.velocity().x, 0, body.velocity().z}.normalized(), toHome),
              0.95f);

    wander.SetEnabled(false);
    arrive.SetEnabled(true);
    Steps(1);
    const Vector3 v = body.velocity();
    EXPECT_GT(Vector3::Dot(Vector3{v.x, 0, v.z}.normalized(), toHome), 0.99f);
}

}  // namespace
}  // namespace engine
