/*
 * Checks two time-driven components, the looping street car and the follow camera, by stepping the
 * engine frame by frame and reading transforms. Each test builds its few objects, sets the
 * component's public fields and only then runs frames, so the component starts with those values.
 * Frame counts stand for time at 60 frames a second, which is how the expected frames below are
 * derived.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "race/CameraController.h"
#include "race/CarMovement.h"
#include "support/EngineFixture.h"

namespace race_test {
namespace {

using testing_support::EngineFixture;

class TrafficAndCameraTest : public EngineFixture {};

TEST_F(TrafficAndCameraTest, ACarRunsAfterItsDelayThenJumpsBackAndRunsAgainForEver) {
    engine::GameObject& street = Make("Street");
    // The street is off the origin so that local and world z differ. A car moved in world space
    // would fail the local z check below.
    street.transform().SetPosition({0, 0, 3});
    engine::GameObject& car = Make("Car", &street.transform());
    car.tag = "Vehicles";
    car.transform().SetLocalPosition({-10, 0.2f, 0.5f});
    car.AddComponent<engine::Rigidbody>(
        engine::RigidbodyDef{.isKinematic = true, .useGravity = false});
    car.AddComponent<engine::BoxCollider>(engine::BoxColliderDef{.size = {2.6f, 1.2f, 1.3f}});
    auto& drive = car.AddComponent<CarMovement>();
    // The run goes from -10 to 10, 20 units in 4 s after a 2 s wait. The first arrival is due at
    // frame (2 + 4) * 60 = 360 and the next at 600, because the delay is not repeated.
    drive.posX = 10;
    drive.time = 4;
    drive.delay = 2;

    std::vector<std::int64_t> arrivals;
    float lowest = 1e9f;
    float previousX = -10;
    float fastest = 0;
    // 700 frames cover two arrivals; a third would come at 840.
    for (int frame = 1; frame <= 700; ++frame) {
        Frames(1);
        const engine::Vector3 p = car.transform().localPosition();
        // The frame a run reaches posX is the frame the car is back at -posX.
        if (previousX > 9 && std::fabs(p.x + 10) < 1e-4f)
            arrivals.push_back(engine.time().frameCount);
        previousX = p.x;
        // The wait lasts 120 frames; stopping at 118 leaves room for a frame of rounding.
        if (frame < 118) {
            EXPECT_FLOAT_EQ(p.x, -10) << frame;
        }
        EXPECT_FLOAT_EQ(p.y, 0.2f);
        EXPECT_FLOAT_EQ(p.z, 0.5f);
        lowest = std::min(lowest, p.x);
        // Steady speed is 20 / 4 = 5, and the limit below is twice that. A 20 unit jump taken as
        // motion within one frame would show as 1200.
        fastest = std::max(fastest, car.GetComponent<engine::Rigidbody>()->velocity().magnitude());
    }
    ASSERT_EQ(arrivals.size(), 2u);
    EXPECT_NEAR(static_cast<double>(arrivals[0]), 360, 1);
    EXPECT_NEAR(static_cast<double>(arrivals[1]), 600, 1);
    EXPECT_GE(lowest, -10 - 1e-4f);
    // The jump back is a teleport: the body never shows the 20 m jump as a speed.
    EXPECT_LT(fastest, 2 * 20.0f / 4);
}

TEST_F(TrafficAndCameraTest, ACarWhoseMovementIsDestroyedStopsWhereItIsAndNeverRunsAgain) {
    engine::GameObject& car = Make("Car");
    car.transform().SetLocalPosition({-10, 0, 0});
    auto& drive = car.AddComponent<CarMovement>();
    drive.posX = 10;
    drive.time = 1;
    Frames(30);  // half way through the first run
    const float x = car.transform().localPosition().x;
    EXPECT_GT(x, -10);
    EXPECT_LT(x, 10);
    // Only the component is destroyed; the car stays, so its transform can still be read.
    car.scene().Destroy(drive);
    // One frame lets the destruction take effect before the resting place is measured.
    Frames(1);
    const float stopped = car.transform().localPosition().x;
    Frames(200);  // well past the end of the run the component started
    EXPECT_FLOAT_EQ(car.transform().localPosition().x, stopped);
}

TEST_F(TrafficAndCameraTest, TheCameraFollowsInXAndZAtItsStartHeightWithNoSmoothing) {
    engine::GameObject& runner = Make("Runner");
    runner.transform().SetPosition({1, 0.1f, 2});
    engine::GameObject& cam = Make("Camera");
    cam.transform().SetPosition({4, 12, 10});
    cam.transform().SetEulerAngles({50, 180, 0});
    cam.AddComponent<engine::Camera>();
    auto& follow = cam.AddComponent<CameraController>();
    follow.target = runner.transform();
    // The first frame makes the camera take its offset: (4 - 1, 12 - 0.1, 10 - 2) = (3, 11.9, 8).
    Frames(1);
    EXPECT_EQ(follow.offset, engine::Vector3(3, 11.9f, 8));
    const engine::Quaternion rotation = cam.transform().rotation();
    const engine::Vector3 path[] = {{-5, 0.1f, 4}, {3, 6, -2}, {8, -3, 20}};
    for (const engine::Vector3 p : path) {
        runner.transform().SetPosition(p);
        Frames(1);
        // Height is the offset's 11.9 whatever the runner's y, and the x offset of 3 is not
        // applied. For (3, 6, -2) the camera is at (3, 11.9, 6), reached within a single frame.
        EXPECT_EQ(cam.transform().position(), engine::Vector3(p.x, 11.9f, p.z + 8));
    }
    EXPECT_EQ(cam.transform().rotation(), rotation);
}

TEST_F(TrafficAndCameraTest, SetStartPositionZoomsThenFollows) {
    engine::GameObject& runner = Make("Runner");
    engine::GameObject& cam = Make("Camera");
    cam.transform().SetPosition({0, 10, 10});
    auto& camera = cam.AddComponent<engine::Camera>();
    camera.fieldOfView = 40;
    auto& follow = cam.AddComponent<CameraController>();
    follow.target = runner.transform();
    follow.FieldOfView = 60;
    follow.DefaultPos = {0, 14, 12};
    Frames(1);
    // Switched off by hand, so that finding it on at the end proves the finished zoom did it.
    follow.IsFollow = false;
    follow.SetStartPosition();
    Frames(60);
    // After 60 frames the view is halfway from 40 to 60, and following is still off.
    EXPECT_NEAR(camera.fieldOfView, 50, 0.5f);
    EXPECT_FALSE(follow.IsFollow);
    // 122 frames in total, two past the end of the zoom.
    Frames(62);
    EXPECT_FLOAT_EQ(camera.fieldOfView, 60);
    EXPECT_TRUE(follow.IsFollow);
    // Height and distance now come from DefaultPos, with z negated, and not from the camera's
    // initial (0, 10, 10).
    EXPECT_FLOAT_EQ(follow.height, 14);
    EXPECT_FLOAT_EQ(follow.zDiff, -12);
}

}  // namespace
}  // namespace race_test
