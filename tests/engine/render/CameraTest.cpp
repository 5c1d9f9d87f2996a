/*
 * Checks on a 540 by 960 screen that the camera's two projections undo each other, using a moved,
 * rotated and scaled camera object so that a mistake in its transform shows up.
 */
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "support/EngineFixture.h"

namespace {

using engine::Vector3;

class CameraTest : public testing_support::EngineFixture {};

TEST_F(CameraTest, ScreenToWorldPointUndoesWorldToScreenPoint) {
    engine::GameObject& eye = Make("Camera");
    eye.transform().SetPosition({1, 6, -9});
    eye.transform().SetRotation(engine::Quaternion::Euler({30, -20, 0}));
    eye.transform().SetLocalScale({2, 2, 2});  // a scaled object does not scale the view
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.fieldOfView = 50;

    // The screen's centre at depth 4 lies 4 units along forward.
    const Vector3 ahead = camera.ScreenToWorldPoint({270, 480, 4}, 540, 960);
    const Vector3 expected = eye.transform().position() + eye.transform().forward() * 4;
    EXPECT_NEAR(Vector3::Distance(ahead, expected), 0, 1e-4f);

    // The depth returned in screen.z is fed back in, since x and y alone describe a whole ray. The
    // tolerance is ten times wider than above because two projections add up their rounding.
    for (const Vector3 world : {Vector3{0, 0, 0}, Vector3{3, -1, 2}, Vector3{-4, 2, 10}}) {
        const Vector3 screen = camera.WorldToScreenPoint(world, 540, 960);
        ASSERT_GT(screen.z, 0) << "in front of the camera";
        const Vector3 back = camera.ScreenToWorldPoint(screen, 540, 960);
        EXPECT_NEAR(Vector3::Distance(back, world), 0, 1e-3f)
            << world.x << ' ' << world.y << ' ' << world.z;
    }
}

}  // namespace
