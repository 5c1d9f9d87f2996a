/*
 * Drives touch components with queued mouse events and a screen fade with frame counts, then
 * checks what their callbacks received. Events are queued first and take effect when frames run,
 * so the order of Queue and Frames calls decides which frame sees which input. Positions reported
 * to listeners have their origin at the bottom left, while the queued events use window points
 * from the top left, hence WinY.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Image.h"
#include "support/SdlEvents.h"
#include "support/UiFixture.h"
#include "toolkit/effects/FadeScreen.h"
#include "toolkit/touch/CustomTouchButton.h"
#include "toolkit/touch/ScreenTapDetection.h"

namespace {

using engine::Vector2;
using testing_support::SdlEvents;

class TouchAndFadeTest : public testing_support::UiFixture {};

TEST_F(TouchAndFadeTest, AHoldReportsThePressThenEachFramesMovementThenTheRelease) {
    auto& pad = Widget("Pad", {270, 480}, {200, 200});
    pad.AddComponent<engine::Image>();
    auto& button = pad.AddComponent<CustomTouchButton>();
    std::vector<HoldData> downs, holds, ups;
    button.onTouchDown.AddListener([&](const HoldData& d) { downs.push_back(d); });
    button.onTouchHold.AddListener([&](const HoldData& d) { holds.push_back(d); });
    button.onTouchUp.AddListener([&](const HoldData& d) { ups.push_back(d); });
    // Gives the new objects a frame of their own before any input arrives.
    Frames(1);

    Queue(SdlEvents::MouseButton(true, 270, WinY(480)));
    Frames(3);  // held still
    // Pixel height 470 is window height 490, so the pointer moves right and down, which gives a
    // delta of (10, -10).
    Queue(SdlEvents::MouseMove(280, WinY(470)));
    Frames(1);
    Queue(SdlEvents::MouseButton(false, 280, WinY(470)));
    Frames(2);

    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].position, (Vector2{270, 480}));
    ASSERT_GE(holds.size(), 3u);
    // The pointer rests until the last hold report, so the earlier ones must carry no movement.
    for (std::size_t i = 0; i + 1 < holds.size(); ++i)
        EXPECT_EQ(holds[i].delta, (Vector2{0, 0})) << i;
    EXPECT_EQ(holds.back().position, (Vector2{280, 470}));
    EXPECT_EQ(holds.back().delta, (Vector2{10, -10}));
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].position, (Vector2{280, 470}));
    const std::size_t heldFrames = holds.size();
    Frames(3);
    EXPECT_EQ(holds.size(), heldFrames);  // nothing after the release
}

TEST_F(TouchAndFadeTest, ScreenTapFiresOnceInTheFrameThePointerGoesDown) {
    int taps = 0;
    Make("Tap").AddComponent<ScreenTapDetection>().onScreenTap = [&] { ++taps; };
    Queue(SdlEvents::MouseButton(true, 10, 10));
    // The button stays down for all five frames, yet the tap counts once.
    Frames(5);
    EXPECT_EQ(taps, 1);
    Queue(SdlEvents::MouseButton(false, 10, 10));
    Frames(1);
    // Click holds both a press and a release, and the press brings the second tap.
    Click({50, 50});
    EXPECT_EQ(taps, 2);
}

TEST_F(TouchAndFadeTest, AFadeCoversBeforeItsActionAndPaintsAlphaWithinRange) {
    auto& cover = Widget("Cover", {270, 480}, {540, 960});
    auto& image = cover.AddComponent<engine::Image>();
    auto& fade = cover.AddComponent<FadeScreen>();
    fade.image = engine::Ref<engine::Image>(image);
    fade.color = {0.1f, 0.2f, 0.3f, 1};
    int done = 0;
    fade.DisplayFade(1, [&] { ++done; });
    Frames(30);
    // The fade runs to 1.1 over one second, so 30 frames reach 0.55. One frame adds about 0.018,
    // and the tolerance leaves room for a frame either way.
    EXPECT_NEAR(image.color.a, 0.55f, 0.03f);  // half way to 1.1
    EXPECT_FLOAT_EQ(image.color.r, 0.1f);
    // 65 frames in all take the fade past its one second, so the action has run.
    Frames(35);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(image.color.a, 1);  // the overshoot is not painted
    fade.HideFade(0.5f, [&] { ++done; });
    // 40 frames are about 0.67 s, beyond the half second asked for.
    Frames(40);
    EXPECT_EQ(done, 2);
    EXPECT_FLOAT_EQ(image.color.a, 0);
}

}  // namespace
