/*
 * Checks that WallClock follows the engine clock bound to it and falls back to the system clock
 * once that engine is destroyed.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "core/data/WallClock.h"
#include "engine/runtime/Engine.h"

namespace {

using namespace std::chrono;

TEST(WallClockTest, ReadsTheBoundEngineClockAndTheSystemClockOnceItIsGone) {
    const auto start = engine::CalendarClock::ParseIso8601("2026-12-24T15:30:00Z").value();
    {
        engine::Engine engine(
            engine::EngineConfig{.headless = true, .frameSeconds = 0.5, .now = start});
        engine.scenes().CreateScene("wall");
        WallClock::Bind(engine.calendarClock());
        EXPECT_EQ(WallClock::UtcNow(), start);
        // Six frames of 0.5 s move the engine's clock on by 3 s.
        engine.RunFrames(6);
        EXPECT_EQ(WallClock::UtcNow(), start + seconds(3));
        EXPECT_EQ(WallClock::LocalNow(), WallClock::ToLocal(start + seconds(3)));
    }
    EXPECT_LT(abs(WallClock::UtcNow() - floor<microseconds>(system_clock::now())), seconds(5));
    // Drops the process-wide binding for the tests that follow.
    WallClock::Bind(nullptr);
}

}  // namespace
