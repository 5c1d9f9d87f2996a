// The physics the race leans on, at the race's own timing: 1/60 s frames, 0.02 s steps,
// runners as capsules standing on their origin, cars moved by tweens.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/PhysicsFixture.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

using physics_test::ContactLog;
using physics_test::Lines;
using physics_test::Pusher;

class RaceMotionTest : public physics_test::PhysicsFixture {
protected:
    RaceMotionTest() : PhysicsFixture(1.0 / 60.0) {}
    ~RaceMotionTest() override { engine.Shutdown(); }

    // Frames covering `seconds` of game time.
    void Seconds(double seconds) { Steps(static_cast<int>(std::lround(seconds * 60))); }

    // A runner: a capsule of radius 0.35 and height 1.8 on a body that may not tip over,
    // its centre either on the origin or 0.9 above it (standing on its origin).
    GameObject& Runner(Vector3 at, bool standingOnOrigin) {
        auto& go = Make("runner", at);
        go.AddComponent<CapsuleCollider>(CapsuleColliderDef{
            .radius = 0.35f, .height = 1.8f, .center = {0, standingOnOrigin ? 0.9f : 0.0f, 0}});
        go.AddComponent<Rigidbody>(
            RigidbodyDef{.constraints = RigidbodyConstraints::FreezeRotation});
        return go;
    }
    GameObject& Car(Vector3 at) {
        auto& car = StaticBox("car", at, {2.2f, 1.2f, 1.2f});
        car.tag = "Vehicles";
        car.AddComponent<Rigidbody>(RigidbodyDef{.isKinematic = true});
        return car;
    }
};

// The house contact as the game plays it: the runner runs into the wall; on the enter it is
// tweened in 0.1 s to the contact point, where it just touches (5 mm off the wall, within
// the contact threshold), and frozen there while it paints.
TEST_F(RaceMotionTest, ARestingContactHoldsForThreeSecondsOfPaintingAndEndsOnWalkingAway) {
    for (bool standingOnOrigin : {false, true}) {
        SCOPED_TRACE(standingOnOrigin ? "capsule standing on its origin" : "capsule centred");
        auto& house = Make("HousePlayer", {0, 0, 0});
        StaticBox("House-Collider", {0, 1.5f, 0}, {2, 3, 2}, &house.transform())
            .AddComponent<ContactLog>(&log);
        const float y = standingOnOrigin ? 0.1f : 1.0f;
        auto& runner = Runner({-3, y, 0}, standingOnOrigin);
        auto& body = *runner.GetComponent<Rigidbody>();
        auto& run = runner.AddComponent<Pusher>();
        run.velocity = {4, 0, 0};
        runner.AddComponent<ContactLog>(&log).onEnter = [&](ContactLog&, const Collision&) {
            run.pushing = false;
            body.SetVelocity(Vector3::zero());
            body.SetConstraints(RigidbodyConstraints::FreezeAll);
            Tween::Move(runner.transform(), {-1.355f, y, 0}, 0.1f);
        };
        Seconds(3.5);  // runs in within half a second, then paints
        EXPECT_NEAR(runner.transform().position().x, -1.355f, 1e-5f);
        Lines painting = Take();
        std::sort(painting.begin(), painting.end());
        EXPECT_EQ(painting, (Lines{"House-Collider:enter:runner", "runner:enter:House-Collider"}));

        body.SetConstraints(RigidbodyConstraints::FreezeRotation);
        run.velocity = {-2, 0, 0};
        run.pushing = true;
        Seconds(1);
        Lines left = Take();
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, (Lines{"House-Collider:exit:runner", "runner:exit:House-Collider"}));
        scene().Destroy(house);
        scene().Destroy(runner);
        Steps(1);
        Take();
    }
}

// Moves its object along x at a fixed speed from FixedUpdate (a script driving a platform).
class FixedStepDriver : public Component {
public:
    float speed = 0;

protected:
    void FixedUpdate() override {
        transform().SetPosition(transform().position() +
                                Vector3{speed * time().fixedDeltaTime, 0, 0});
    }
};

// Records, before each step, the velocity the last step gave a body.
class VelocityLog : public Component {
public:
    Ref<Rigidbody> body;
    std::vector<float> xs;

protected:
    void FixedUpdate() override { xs.push_back(body->velocity().x); }
};

TEST_F(RaceMotionTest, AMovedKinematicBodyHasTheSpeedOfItsMotionOnEveryStep) {
    for (bool byTween : {true, false}) {
        SCOPED_TRACE(byTween ? "tweened (frames of 1/60 s)" : "moved in FixedUpdate");
        auto& car = Car({-28, 0.6f, 0});
        auto& seen = Make("probe", {0, 0, 0}).AddComponent<VelocityLog>();
        seen.body = Ref<Rigidbody>(car.GetComponent<Rigidbody>());
        Steps(1);
        if (byTween)
            Tween::MoveX(car.transform(), 28, 4);  // 14 m/s, the cars' street speed
        else
            car.AddComponent<FixedStepDriver>().speed = 14;
        Seconds(3.5);
        ASSERT_GT(seen.xs.size(), 150u);
        for (std::size_t i = 5; i < seen.xs.size(); ++i)
            EXPECT_NEAR(seen.xs[i], 14, 0.14) << "step " << i;
        scene().Destroy(car);
        scene().Destroy(seen.gameObject());
        Steps(1);
    }
}

TEST_F(RaceMotionTest, ACarJumpingBackOverAStandingRunnerLeavesItAtRest) {
    auto& runner = Runner({-29.3f, 0.1f, 0}, true);  // just past the start of the street
    auto& car = Car({28, 0.6f, 0});
    auto& seen = Make("probe", {0, 0, 0}).AddComponent<VelocityLog>();
    seen.body = Ref<Rigidbody>(car.GetComponent<Rigidbody>());
    Steps(10);
    // Back to the start of its street through the transform, its nose on the runner.
    car.transform().SetLocalPosition({-28, 0.6f, 0});
    Seconds(0.5);
    const float speed = runner.GetComponent<Rigidbody>()->velocity().magnitude();
    EXPECT_LT(speed, 1.0f) << "pushed aside, not flung";
    for (float v : seen.xs) EXPECT_EQ(v, 0) << "the jump gives the car no speed";
}

TEST_F(RaceMotionTest, ABodySwitchedOffAndOnComesBackAtRest) {
    for (bool wholeObject : {true, false}) {
        SCOPED_TRACE(wholeObject ? "object hidden and shown" : "body disabled and enabled");
        auto& runner = Runner({0, 1, 0}, false);
        auto& body = *runner.GetComponent<Rigidbody>();
        body.SetConstraints(RigidbodyConstraints::None);
        body.SetVelocity({23, 0, 0});  // sent flying by a car
        body.SetAngularVelocity({0, 20, 0});
        Steps(5);
        ASSERT_GT(body.velocity().x, 20);
        if (wholeObject)
            runner.SetActive(false);
        else
            body.SetEnabled(false);
        EXPECT_EQ(body.velocity(), Vector3::zero());
        Seconds(1);
        const Vector3 hiddenAt = runner.transform().position();
        if (wholeObject)
            runner.SetActive(true);
        else
            body.SetEnabled(true);
        Steps(3);
        EXPECT_EQ(body.velocity(), Vector3::zero());
        EXPECT_EQ(body.angularVelocity(), Vector3::zero());
        EXPECT_EQ(runner.transform().position(), hiddenAt);
        scene().Destroy(runner);
        Steps(1);
    }
}

}  // namespace
}  // namespace engine
