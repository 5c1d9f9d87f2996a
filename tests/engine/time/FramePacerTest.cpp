/*
 * Checks how long a loop must wait after presenting so that frames start one display period apart.
 * Times are passed in as plain numbers, so no test sleeps or reads a real clock. Began marks the
 * start of a frame, and WaitAfterPresent returns what is left of the period counted from there.
 */
#include <gtest/gtest.h>

#include "engine/time/FramePacer.h"

namespace engine {
namespace {

// Presents at the given times (seconds after the frame began) and answers the waits.
TEST(FramePacerTest, FramesStartOneDisplayPeriodApart) {
    const double p = 1.0 / 60;
    const struct {
        const char* name;
        double rate;
        double presentedAfter;  // seconds from the frame's start to its present
        double wait;
    } cases[] = {
        {"a swap that ignores vsync waits out the period", 60, 0.002, p - 0.002},
        {"a vsynced swap has already waited", 60, p, 0},
        {"a swap a hair early is left to vsync", 60, p - 0.0002, 0},
        {"a long frame starts the next at once", 60, 0.05, 0},
        {"a display that says no rate paces at 60", 0, 0.004, p - 0.004},
        {"a 144 Hz display", 144, 0.001, 1.0 / 144 - 0.001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FramePacer pacer(c.rate);
        EXPECT_EQ(pacer.WaitAfterPresent(10), 0) << "nothing to pace before the first frame";
        double start = 10;
        for (int frame = 0; frame < 3; ++frame) {
            pacer.Began(start);
            const double wait = pacer.WaitAfterPresent(start + c.presentedAfter);
            EXPECT_NEAR(wait, c.wait, 1e-9);
            // The next frame starts once the wait is over, so all three frames see the same
            // offsets and must get the same wait.
            start += c.presentedAfter + wait;
        }
    }
}

TEST(FramePacerTest, AnUncappedLoopRunsAtTheDisplayRate) {
    FramePacer pacer(60);
    double now = 0;
    pacer.Began(now);
    for (int frame = 0; frame < 600; ++frame) {
        now += 0.003;  // work and an instant swap
        // After 0.003 s of work about 0.01367 s of the period remain.
        now += pacer.WaitAfterPresent(now);
        pacer.Began(now);
    }
    EXPECT_NEAR(now, 10.0, 1e-6) << "600 frames take ten seconds, not 1.8";
}

}  // namespace
}  // namespace engine
