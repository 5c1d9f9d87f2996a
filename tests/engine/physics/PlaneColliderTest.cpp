#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/PlaneCollider.h"

namespace engine {
namespace {

using physics_test::ContactLog;
using physics_test::Lines;
using physics_test::PhysicsFixture;

class PlaneColliderTest : public PhysicsFixture {
protected:
    GameObject& Ground(Vector3 at, Quaternion turn = Quaternion::identity()) {
        GameObject& ground = Make("ground", at);
        ground.transform().SetRotation(turn);
        ground.AddComponent<PlaneCollider>();
        return ground;
    }
    // An upright capsule 1 m tall with a body that cannot tip over.
    GameObject& Runner(Vector3 at) {
        GameObject& runner = Make("runner", at);
        runner.AddComponent<CapsuleCollider>(CapsuleColliderDef{.radius = 0.25f, .height = 1});
        runner.AddComponent<Rigidbody>(
            RigidbodyDef{.constraints = RigidbodyConstraints::FreezeRotation});
        runner.AddComponent<ContactLog>(&log);
        return runner;
    }
};

// A body dropped on the plane comes to rest on it and keeps one contact while it slides far
// along it; lifted clear, the contact ends.
TEST_F(PlaneColliderTest, ABodyRestsOnThePlaneAndKeepsItsContactWhileItSlides) {
    world().SetGravity({0, -9.81f, 0});
    Ground({0, 0, 0});
    GameObject& runner = Runner({0, 1, 0});
    Steps(100);
    EXPECT_NEAR(runner.transform().position().y, 0.5f, 0.02f);
    EXPECT_EQ(Take(), (Lines{"runner:enter:ground"}));

    auto* body = runner.GetComponent<Rigidbody>();
    for (int i = 0; i < 150; ++i) {  // 3 s at 20 m/s: far past any box a test would build
        body->SetVelocity({20, body->velocity().y, 0});
        Steps(1);
    }
    EXPECT_GT(runner.transform().position().x, 55);
    EXPECT_NEAR(runner.transform().position().y, 0.5f, 0.02f);
    EXPECT_TRUE(Take().empty());

    runner.transform().SetPosition(runner.transform().position() + Vector3{0, 2, 0});
    body->SetVelocity({});
    world().SetGravity({0, 0, 0});
    Steps(2);
    EXPECT_EQ(Take(), (Lines{"runner:exit:ground"}));
}

// The plane faces along its object's up and passes through its centre, and rays find it.
TEST_F(PlaneColliderTest, ThePlaneFollowsItsObjectsPoseAndIsNeverPartOfABody) {
    const Quaternion tilt = Quaternion::Euler(0, 0, 30);
    GameObject& ground = Ground({0, -1, 0}, tilt);
    const auto hit = world().Raycast({0, 5, 0}, Vector3::down(), 20);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider.Get(), ground.GetComponent<PlaneCollider>());
    EXPECT_NEAR(hit->point.y, -1, 1e-4f);
    const Vector3 up = tilt * Vector3::up();
    EXPECT_NEAR(Vector3::Dot(hit->normal, up), 1, 1e-4f);

    // Under a body it is still a static collider of its own, not part of the body's shape.
    GameObject& parent = Make("parent", {0, 3, 0});
    parent.AddComponent<Rigidbody>();
    auto& floor = Make("floor", {0, 2, 0}, &parent.transform()).AddComponent<PlaneCollider>();
    EXPECT_EQ(floor.attachedRigidbody(), nullptr);
    const auto onFloor = world().Raycast({0, 5, 0}, Vector3::down(), 20);
    ASSERT_TRUE(onFloor.has_value());
    EXPECT_EQ(onFloor->collider.Get(), &floor);
}

}  // namespace
}  // namespace engine
