#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

using physics_test::ContactLog;
using physics_test::Lines;
using physics_test::PhysicsFixture;
using physics_test::Pusher;

class ContactEventsTest : public PhysicsFixture {};

TEST_F(ContactEventsTest, BodyPushedIntoStaticBoxEntersOnceOnBothSidesAndExitsOnceWhenMovedAway) {
    auto& house = Make("HousePlayer", {0, 0, 0});
    auto& box = StaticBox("House-Collider", {0, 0, 0}, {1, 1, 1}, &house.transform());
    box.tag = "House";
    box.AddComponent<ContactLog>(&log);
    auto& ball = Ball("ball", {-2, 0, 0});
    auto& seen = ball.AddComponent<ContactLog>(&log);
    Vector3 normal;
    std::string otherParent, otherTag;
    seen.onEnter = [&](ContactLog&, const Collision& c) {
        normal = c.normal();
        otherTag = c.gameObject()->tag;
        otherParent = c.transform()->parent()->gameObject().name;
    };
    auto& push = ball.AddComponent<Pusher>();
    push.velocity = {2, 0, 0};

    Steps(100);  // runs in, then keeps pressing against the box for well over a second
    Lines pressed = Take();
    std::sort(pressed.begin(), pressed.end());
    EXPECT_EQ(pressed, (Lines{"House-Collider:enter:ball", "ball:enter:House-Collider"}));
    EXPECT_LT(ball.transform().position().x, -0.9f);  // blocked, not through
    EXPECT_LT(normal.x, -0.9f);                       // from the box towards the ball
    EXPECT_EQ(otherTag, "House");
    EXPECT_EQ(otherParent, "HousePlayer");

    push.velocity = {-2, 0, 0};
    Steps(50);
    Lines left = Take();
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (Lines{"House-Collider:exit:ball", "ball:exit:House-Collider"}));
}

TEST_F(ContactEventsTest, BodyPassingThroughTriggerRaisesOneTriggerEnterPerEntryAndNoCollision) {
    auto& bucket = Make("bucket", {0, 0, 0});
    bucket.AddComponent<BoxCollider>(BoxColliderDef{.size = {1, 1, 1}, .isTrigger = true});
    bucket.AddComponent<ContactLog>(&log);
    auto& runner = Ball("runner", {-3, 0, 0});
    runner.AddComponent<ContactLog>(&log);
    auto& push = runner.AddComponent<Pusher>();

    for (float vx : {3.0f, -3.0f}) {  // through, then back through
        push.velocity = {vx, 0, 0};
        Steps(100);
        EXPECT_EQ(Take(), (Lines{"bucket:trigger:runner", "runner:trigger:bucket"})) << vx;
        EXPECT_GT(std::abs(runner.transform().position().x), 2.0f);  // passed clean through
    }
}

// A trigger meets each part of a body on its own: the part that comes within a centimetre
// enters, on its own object and its body's; a part that stays farther off never does.
TEST_F(ContactEventsTest, TriggerEntersOnlyThePartsOfABodyThatComeWithinACentimetre) {
    for (const float gap : {0.005f, 0.015f}) {
        auto& bucket = Make("bucket", {0, 0, 0});
        bucket.AddComponent<BoxCollider>(BoxColliderDef{.size = {1, 1, 1}, .isTrigger = true});
        bucket.AddComponent<ContactLog>(&log);
        auto& cart = Make("cart", {-3, 0, 0});
        cart.AddComponent<Rigidbody>(RigidbodyDef{.useGravity = false});
        cart.AddComponent<ContactLog>(&log);
        for (const float z : {0.0f, 3.0f}) {  // the near part in line with the trigger
            auto& part = Make(z == 0 ? "near" : "far", {-3, 0, z}, &cart.transform());
            part.AddComponent<BoxCollider>(BoxColliderDef{.size = {1, 1, 1}});
            part.AddComponent<ContactLog>(&log);
        }
        Steps(2);
        // Stop with the near part's face `gap` short of the trigger's.
        cart.GetComponent<Rigidbody>()->SetPosition({-1 - gap, 0, 0});
        Steps(3);
        Lines seen = Take();
        std::sort(seen.begin(), seen.end());
        if (gap < 0.01f)
            EXPECT_EQ(seen,
                      (Lines{"bucket:trigger:near", "cart:trigger:bucket", "near:trigger:bucket"}));
        else
            EXPECT_TRUE(seen.empty()) << seen.front();
        scene().Destroy(bucket);
        scene().Destroy(cart);
        Steps(1);
    }
}

TEST_F(ContactEventsTest, KinematicBoxTweenedThroughFrozenCapsuleRaisesEnterThenExit) {
    auto& runner = Make("runner", {0, 0, 0});
    runner.AddComponent<CapsuleCollider>(CapsuleColliderDef{.radius = 0.3f, .height = 1.8f});
    runner.AddComponent<Rigidbody>(RigidbodyDef{.constraints = RigidbodyConstraints::FreezeAll});
    runner.AddComponent<ContactLog>(&log);
    auto& car = StaticBox("car", {-4, 0, 0}, {1.5f, 1, 1});
    car.AddComponent<Rigidbody>(RigidbodyDef{.isKinematic = true});
    car.AddComponent<ContactLog>(&log);
    const Vector3 before = runner.transform().position();

    Tween::MoveX(car.transform(), 4, 2.0f);  // the cars' linear run
    Steps(120);
    EXPECT_EQ(car.transform().position().x, 4.0f);
    EXPECT_EQ(Take(), (Lines{"runner:enter:car", "car:enter:runner", "runner:exit:car",
                             "car:exit:runner"}));
    EXPECT_EQ(runner.transform().position(), before);
}

struct ConstraintCase {
    const char* name;
    RigidbodyConstraints constraints;
    bool moves;
    bool turns;
};

class ConstraintsTest : public PhysicsFixture,
                        public ::testing::WithParamInterface<ConstraintCase> {};

TEST_P(ConstraintsTest, OffCentreHitMovesAndTurnsOnlyTheFreeAxes) {
    const ConstraintCase& c = GetParam();
    auto& target = Make("target", {0, 0, 0});
    target.AddComponent<BoxCollider>(BoxColliderDef{.size = {1, 2, 1}});
    auto& body = target.AddComponent<Rigidbody>(RigidbodyDef{.constraints = c.constraints});
    auto& ball = Ball("ball", {-3, 0.8f, 0}, {.mass = 5});
    ball.GetComponent<Rigidbody>()->SetVelocity({6, 0, 0});
    const Vector3 p0 = target.transform().position();
    const Quaternion r0 = target.transform().rotation();

    Steps(60);
    EXPECT_EQ(target.transform().position() != p0, c.moves) << c.name;
    EXPECT_EQ(Quaternion::Angle(target.transform().rotation(), r0) > 1.0f, c.turns) << c.name;
    if (!c.moves) {
        EXPECT_EQ(body.velocity(), Vector3::zero()) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Constraints, ConstraintsTest,
    ::testing::Values(ConstraintCase{"freeze all", RigidbodyConstraints::FreezeAll, false, false},
                      ConstraintCase{"freeze rotation", RigidbodyConstraints::FreezeRotation, true,
                                     false},
                      ConstraintCase{"none", RigidbodyConstraints::None, true, true}),
    [](const auto& info) {
        std::string n = info.param.name;
        std::replace(n.begin(), n.end(), ' ', '_');
        return n;
    });

TEST_F(ContactEventsTest, RemovingAllConstraintsFreesAFrozenBodyAgain) {
    auto& target = Make("target", {0, 0, 0});
    target.AddComponent<BoxCollider>();
    auto& body = target.AddComponent<Rigidbody>(
        RigidbodyDef{.constraints = RigidbodyConstraints::FreezeAll});
    world().SetGravity({0, -9.81f, 0});
    Steps(30);
    EXPECT_EQ(target.transform().position(), Vector3::zero());

    body.SetConstraints(RigidbodyConstraints::None);
    Steps(30);
    EXPECT_LT(target.transform().position().y, -1.0f);  // falling freely
}

TEST_F(ContactEventsTest, DestroyingAnObjectDuringItsOwnEnterCallbackIsSafe) {
    StaticBox("wall", {0, 0, 0}, {1, 4, 4}).AddComponent<ContactLog>(&log);
    auto& ball = Ball("ball", {-2, 0, 0});
    auto& first = ball.AddComponent<ContactLog>(&log);
    first.onEnter = [](ContactLog& self, const Collision&) {
        self.scene().Destroy(self.gameObject());
    };
    ball.AddComponent<ContactLog>(&log);  // must hear nothing once its object is going
    ball.GetComponent<Rigidbody>()->SetVelocity({5, 0, 0});

    Steps(40);
    Lines seen = Take();
    std::sort(seen.begin(), seen.end());
    // The wall hears the enter and, once the ball is gone, the exit (the ball no longer exists).
    EXPECT_EQ(seen, (Lines{"ball:enter:wall", "wall:enter:ball", "wall:exit:(gone)"}));
}

// The rule for objects that leave mid-contact: the side that left hears nothing; the other
// side hears one exit at the next step (only if it heard the enter); coming back while
// still touching is a new contact with a new enter on both sides.
TEST_F(ContactEventsTest, DeactivatedObjectEndsItsContactsForTheOtherSideOnly) {
    StaticBox("house", {0, 0, 0}, {1, 4, 4}).AddComponent<ContactLog>(&log);
    auto& runner = Ball("runner", {-1.5f, 0, 0});
    runner.AddComponent<ContactLog>(&log);
    auto& push = runner.AddComponent<Pusher>();
    push.velocity = {2, 0, 0};
    Steps(40);
    Take();

    runner.SetActive(false);
    Steps(5);
    EXPECT_EQ(Take(), (Lines{"house:exit:runner"}));

    runner.SetActive(true);
    Steps(5);
    Lines back = Take();
    std::sort(back.begin(), back.end());
    EXPECT_EQ(back, (Lines{"house:enter:runner", "runner:enter:house"}));
}

TEST_F(ContactEventsTest, ObjectHiddenByAnEarlierCallbackOfTheSameStepIsNotReported) {
    // Two runners reach one bucket in the same step; the first one's pickup hides it.
    auto& bucket = Make("bucket", {0, 0, 0});
    bucket.AddComponent<SphereCollider>(SphereColliderDef{.radius = 0.5f, .isTrigger = true});
    int pickups = 0;
    struct Picker : Component {
        int* count = nullptr;
        void OnTriggerEnter(Collider& other) override {
            ++*count;
            other.gameObject().SetActive(false);
        }
    };
    for (float x : {-2.0f, 2.0f}) {
        auto& r = Ball(x < 0 ? "left" : "right", {x, 0, 0});
        r.AddComponent<Picker>().count = &pickups;
        r.GetComponent<Rigidbody>()->SetVelocity({-x, 0, 0});
    }
    Steps(60);
    EXPECT_EQ(pickups, 1);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

class BodiesTest : public physics_test::PhysicsFixture {};

TEST_F(BodiesTest, ChildColliderWithOffsetMovesWithItsBodyAndReportsToBothObjects) {
    world().SetGravity({0, -9.81f, 0});
    StaticBox("floor", {0, -0.5f, 0}, {20, 1, 20});
    auto& runner = Make("runner", {0, 3, 0});
    runner.AddComponent<Rigidbody>(
        RigidbodyDef{.constraints = RigidbodyConstraints::FreezeRotation});
    runner.AddComponent<physics_test::ContactLog>(&log);
    auto& feet = Make("feet", {0, 3, 0}, &runner.transform());
    feet.transform().SetLocalPosition({0, -0.25f, 0});
    feet.AddComponent<BoxCollider>(
        BoxColliderDef{.size = {0.5f, 1, 0.5f}, .center = {0, -0.25f, 0}});
    feet.AddComponent<physics_test::ContactLog>(&log);

    Steps(150);
    // The box spans the metre below the runner's origin, which comes to rest 1 m up.
    EXPECT_NEAR(runner.transform().position().y, 1.0f, 0.03f);
    EXPECT_NEAR(feet.transform().position().y, runner.transform().position().y - 0.25f, 1e-5f);
    Lines seen = Take();
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (Lines{"feet:enter:floor", "runner:enter:floor"}));
}

TEST_F(BodiesTest, IgnoredLayersPassThroughEachOther) {
    auto& wall = StaticBox("wall", {0, 0, 0}, {1, 4, 4});
    wall.layer = 6;
    auto& ball = Ball("ball", {-2, 0, 0});
    ball.layer = 7;
    ball.AddComponent<physics_test::ContactLog>(&log);
    world().IgnoreLayerCollision(6, 7);
    ball.GetComponent<Rigidbody>()->SetVelocity({4, 0, 0});
    Steps(60);
    EXPECT_GT(ball.transform().position().x, 2.0f);
    EXPECT_TRUE(Take().empty());
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

class WakeAndHierarchyTest : public physics_test::PhysicsFixture {};

TEST_F(WakeAndHierarchyTest, TriggerSwitchedOnAroundASleepingBodyStillEnters) {
    world().SetGravity({0, -9.81f, 0});
    StaticBox("floor", {0, -0.5f, 0}, {20, 1, 20});
    auto& runner = Ball("runner", {0, 0.5f, 0});
    runner.AddComponent<physics_test::ContactLog>(&log);
    auto& bucket = Make("bucket", {0, 0.5f, 0});
    bucket.AddComponent<SphereCollider>(SphereColliderDef{.radius = 0.5f, .isTrigger = true});
    bucket.AddComponent<physics_test::ContactLog>(&log);
    bucket.SetActive(false);
    Steps(200);
    ASSERT_TRUE(runner.GetComponent<Rigidbody>()->IsSleeping());
    Take();

    bucket.SetActive(true);  // the once-a-second respawn, under a runner standing still
    Steps(3);
    Lines seen = Take();
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (Lines{"bucket:trigger:runner", "runner:trigger:bucket"}));
}

TEST_F(WakeAndHierarchyTest, ColliderReparentedAwayFromItsBodyStopsMovingWithIt) {
    auto& runner = Ball("runner", {0, 0, 0});
    auto& gun = StaticBox("gun", {0, 0, 0}, {1, 1, 1}, &runner.transform());
    gun.transform().SetLocalPosition({0, 3, 0});
    Steps(2);

    gun.transform().SetParent(nullptr);  // left behind at (0, 3, 0)
    runner.GetComponent<Rigidbody>()->SetPosition({10, 0, 0});
    Steps(2);
    auto hit = world().Raycast({0, 10, 0}, Vector3::down(), 20);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider.Get(), gun.GetComponent<BoxCollider>());
    EXPECT_NEAR(hit->point.y, 3.5f, 1e-3f);
}

// Rays for static walls only skip triggers and bodies in front of the wall, and follow the
// walls as they come, move and go between steps.
TEST_F(WakeAndHierarchyTest, StaticOnlyRaysSeeOnlyTheStaticWallsOfTheMoment) {
    const RaycastQuery walls{.staticOnly = true};
    auto& trigger = Make("trigger", {3, 0, 0});
    trigger.AddComponent<BoxCollider>(BoxColliderDef{.size = {1, 4, 4}, .isTrigger = true});
    Ball("ball", {4.5f, 0, 0});
    auto& wall = StaticBox("wall", {8, 0, 10}, {1, 4, 4});  // beside the ray
    auto hitX = [&] {
        const auto hit = world().Raycast({0, 0, 0}, Vector3::right(), 20, walls);
        return hit ? hit->point.x : -1.0f;
    };
    EXPECT_EQ(hitX(), -1.0f);
    wall.transform().SetPosition({12, 0, 0});  // into its way
    EXPECT_NEAR(hitX(), 11.5f, 1e-3f);
    wall.SetActive(false);
    EXPECT_EQ(hitX(), -1.0f);
    wall.SetActive(true);
    auto& nearer = StaticBox("nearer", {6, 0, 0}, {1, 4, 4});
    EXPECT_NEAR(hitX(), 5.5f, 1e-3f);
    scene().Destroy(nearer);
    Steps(1);
    EXPECT_NEAR(hitX(), 11.5f, 1e-3f);
    // The same ray with triggers and bodies allowed meets the trigger first.
    const auto any = world().Raycast({0, 0, 0}, Vector3::right(), 20, {.hitTriggers = true});
    ASSERT_TRUE(any.has_value());
    EXPECT_EQ(any->collider.Get(), trigger.GetComponent<BoxCollider>());
}

// A collider switched off and on again comes back as it is now, not as it left: a wall
// that grew, moved or became a trigger while away is met as such.
TEST_F(WakeAndHierarchyTest, AColliderBackFromBeingSwitchedOffIsMetAsItIsNow) {
    auto& wall = StaticBox("wall", {5, 0, 0}, {1, 4, 4});
    auto& box = *wall.GetComponent<BoxCollider>();
    auto hitX = [&](RaycastQuery query = {}) {
        const auto hit = world().Raycast({0, 0, 0}, Vector3::right(), 20, query);
        return hit ? hit->point.x : -1.0f;
    };
    EXPECT_NEAR(hitX(), 4.5f, 1e-3f);
    for (int round = 0; round < 2; ++round) {  // the second time from the kept entry
        box.SetEnabled(false);
        EXPECT_EQ(hitX(), -1.0f);
        box.SetEnabled(true);
        EXPECT_NEAR(hitX(), 4.5f, 1e-3f);
    }
    box.SetEnabled(false);
    EXPECT_EQ(hitX(), -1.0f);  // gone from the world meanwhile
    box.SetSize({3, 4, 4});
    wall.transform().SetPosition({7, 0, 0});
    box.SetEnabled(true);
    EXPECT_NEAR(hitX(), 5.5f, 1e-3f);
    box.SetEnabled(false);
    EXPECT_EQ(hitX(), -1.0f);
    box.SetTrigger(true);
    box.SetEnabled(true);
    EXPECT_EQ(hitX(), -1.0f);
    EXPECT_NEAR(hitX({.hitTriggers = true}), 5.5f, 1e-3f);
}

// A collider's body can come and go with the hierarchy untouched: a body switched on over a
// static collider makes it part of the body, which a wall then stops; once the body is off
// again the collider is static, and stays where its object is put.
TEST_F(WakeAndHierarchyTest, ABodySwitchedOnAndOffOverAColliderTakesItInOnlyMeanwhile) {
    auto& cart = Make("cart", {0, 0, 0});
    auto& load = StaticBox("load", {0, 0, 0}, {1, 1, 1}, &cart.transform());
    StaticBox("wall", {3, 0, 0}, {1, 1, 4});
    Steps(2);
    auto& body = cart.AddComponent<Rigidbody>();
    auto& pusher = cart.AddComponent<physics_test::Pusher>();
    pusher.velocity = {5, 0, 0};
    Steps(50);  // far enough to pass the wall, were the load not the body's
    EXPECT_NEAR(cart.transform().position().x, 2.0f, 0.1f);

    pusher.pushing = false;
    body.SetEnabled(false);
    cart.transform().SetPosition({-20, 0, 0});
    Steps(2);
    const auto hit = world().Raycast({-20, 10, 0}, Vector3::down(), 20);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider.Get(), load.GetComponent<BoxCollider>());
}

// Raycasts come many between two steps; each must see the moves made just before it, by
// the collider's own transform or by an ancestor's, and only those.
TEST_F(WakeAndHierarchyTest, RaycastsBetweenStepsSeeEveryMoveMadeJustBefore) {
    auto& stand = Make("stand", {0, 0, 0});
    auto& box = StaticBox("box", {0, 0, 0}, {1, 1, 1}, &stand.transform());
    Steps(1);
    auto topAt = [&](float x) {
        auto hit = world().Raycast({x, 10, 0}, Vector3::down(), 20);
        return hit ? hit->point.y : -100.0f;
    };
    EXPECT_NEAR(topAt(0), 0.5f, 1e-3f);
    EXPECT_NEAR(topAt(0), 0.5f, 1e-3f);  // nothing moved: the same answer
    box.transform().SetLocalPosition({0, 2, 0});
    EXPECT_NEAR(topAt(0), 2.5f, 1e-3f);
    stand.transform().SetPosition({5, 0, 0});
    EXPECT_LT(topAt(0), -99.0f);
    EXPECT_NEAR(topAt(5), 2.5f, 1e-3f);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(WakeAndHierarchyTest, BodyReparentedUnderAMovingBodyKeepsItsOwnPose) {
    auto& rider = Ball("rider", {0, 5, 0});  // built first, so it comes first in the world
    auto& carrier = Ball("carrier", {0, 0, 0});
    carrier.GetComponent<Rigidbody>()->SetVelocity({1, 0, 0});
    Steps(2);

    rider.transform().SetParent(&carrier.transform());
    Steps(20);
    // Its body does not move: the carrier's write must not drag it along.
    EXPECT_NEAR(rider.transform().position().x, 0.0f, 1e-5f);
    EXPECT_GT(carrier.transform().position().x, 0.3f);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(ContactEventsTest, SwitchingAWallToTriggerMidContactEndsTheContactThenOverlaps) {
    auto& wall = StaticBox("wall", {0, 0, 0}, {1, 4, 4});
    wall.AddComponent<ContactLog>(&log);
    auto& ball = Ball("ball", {-1.5f, 0, 0});
    ball.AddComponent<ContactLog>(&log);
    ball.AddComponent<Pusher>().velocity = {2, 0, 0};
    Steps(40);
    Take();  // pressed against it

    wall.GetComponent<BoxCollider>()->SetTrigger(true);
    Steps(3);
    Lines seen = Take();
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (Lines{"ball:exit:wall", "ball:trigger:wall", "wall:exit:ball",
                           "wall:trigger:ball"}));
}

}  // namespace
}  // namespace engine
