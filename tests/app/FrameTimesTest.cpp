#include <gtest/gtest.h>

#include <string>

#include "app/CommandLine.h"
#include "app/FrameTimes.h"
#include "support/RecordingPainter.h"

namespace app {
namespace {

// Frames of 1/64 s, each 4 ms of CPU on the game's thread of which 1.5 ms in the driver,
// and 6 ms on other threads: the figures appear once half a second (32 frames) is in.
TEST(FrameTimesTest, HalfASecondOfFramesGivesTheirAverages) {
    FrameTimes times;
    for (int i = 0; i < 31; ++i) times.Add({1.0 / 64, 0.004, 0.0015, 0.006});
    EXPECT_EQ(times.text(), "");
    times.Add({1.0 / 64, 0.004, 0.0015, 0.006});
    EXPECT_EQ(times.text(),
              "64 fps, 15.6 ms a frame\nCPU 4.0 ms a frame: game 2.5, driver 1.5\n"
              "other threads 6.0 ms");
    // A driver share above the frame's CPU (two clocks read apart) is held to it.
    EXPECT_EQ(FrameTimes::Text(2, {0.1, 0.02, 0.5, -0.01}),
              "20 fps, 50.0 ms a frame\nCPU 10.0 ms a frame: game 0.0, driver 10.0\n"
              "other threads 0.0 ms");
}

TEST(FrameTimesTest, DrawnOnlyWhenShownAndOnDemandFromTheStart) {
    FrameTimes times;
    testing_support::RecordingPainter painter;
    times.Draw(painter, engine::Screen{});
    EXPECT_TRUE(painter.calls.empty());
    times.Toggle();
    times.Draw(painter, engine::Screen{});
    ASSERT_EQ(painter.calls.size(), 2u);  // the box and its text
    EXPECT_EQ(painter.calls[1].ownedText, "measuring...");
    const auto parsed = ParseCommandLine(std::vector<const char*>{"--show-fps"});
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_TRUE(parsed.options.showFps);
}

}  // namespace
}  // namespace app
