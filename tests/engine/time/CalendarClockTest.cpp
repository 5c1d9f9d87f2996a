/*
 * Checks that calendar times are read from and written to ISO 8601 text in UTC down to the
 * microsecond, and how an engine's calendar clock moves. The text tests compare against instants
 * built by At. The engine tests run whole frames, because a pinned clock advances with them while
 * an unpinned one follows the system clock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/runtime/Engine.h"
#include "engine/time/CalendarClock.h"

namespace engine {
namespace {

using namespace std::chrono;
using TimePoint = CalendarClock::TimePoint;

// Adds the time of day to the day count, independently of the parser under test. Before 1970 the
// count is negative and the time is still added: 1969-12-31 23:59:59 is -86400 s + 86399 s = -1 s.
TimePoint At(int y, unsigned mo, unsigned d, int h, int mi, int s, int us = 0) {
    return TimePoint(sys_days(year(y) / month(mo) / day(d)).time_since_epoch() + hours(h) +
                     minutes(mi) + seconds(s) + microseconds(us));
}

TEST(CalendarClockTest, ReadsStrictIso8601UtcTimes) {
    struct Good {
        const char* text;
        TimePoint want;
    };
    for (const Good& g : {Good{"2026-12-24T15:30:00Z", At(2026, 12, 24, 15, 30, 0)},
                          Good{"2024-02-29T23:59:59+00:00", At(2024, 2, 29, 23, 59, 59)},
                          Good{"1970-01-01T00:00:00.5Z", At(1970, 1, 1, 0, 0, 0, 500000)},
                          Good{"1969-12-31T23:59:59.000001Z", At(1969, 12, 31, 23, 59, 59, 1)}}) {
        const auto got = CalendarClock::ParseIso8601(g.text);
        // Stops the test here on a failed parse, since the next line dereferences the optional.
        ASSERT_TRUE(got.has_value()) << g.text;
        EXPECT_EQ(*got, g.want) << g.text;
    }
    for (const char* bad :
         {"", "2026-12-24", "2026-12-24 15:30:00Z", "2026-12-24T15:30:00",
          "2026-12-24T15:30:00+01:00", "2026-12-24T15:30Z", "2026-12-24T15:30:00z",
          "2026-12-24T15:30:00ZZ", "2026-12-24T24:00:00Z", "2026-12-24T23:60:00Z",
          "2026-12-24T23:59:60Z", "2025-02-29T12:00:00Z", "2026-04-31T12:00:00Z",
          "2026-13-01T00:00:00Z", "0000-01-01T00:00:00Z", "2026-12-24T15:30:00.Z",
          "2026-12-24T15:30:00.1234567Z", "+026-12-24T15:30:00Z", "2026-12-24T15:30:0xZ"})
        EXPECT_FALSE(CalendarClock::ParseIso8601(bad).has_value()) << bad;
}

TEST(CalendarClockTest, FormatReadsBack) {
    for (const TimePoint t : {At(2026, 12, 24, 15, 30, 0), At(2000, 2, 29, 0, 0, 1, 250000),
                              At(1969, 7, 20, 20, 17, 40, 7)}) {
        const std::string text = CalendarClock::FormatIso8601(t);
        // A text that fails to parse gives an empty optional, which compares unequal to any time,
        // so this also catches a rejected text.
        EXPECT_EQ(CalendarClock::ParseIso8601(text), t) << text;
    }
    EXPECT_EQ(CalendarClock::FormatIso8601(At(2026, 12, 24, 15, 30, 0)), "2026-12-24T15:30:00Z");
    // A zero fraction is left out, while any other is padded to six digits: 60 microseconds read
    // .000060.
    EXPECT_EQ(CalendarClock::FormatIso8601(At(2026, 1, 2, 3, 4, 5, 60)),
              "2026-01-02T03:04:05.000060Z");
}

TEST(CalendarClockTest, PinnedClockAdvancesWithTheVirtualFramesOnly) {
    const TimePoint start = At(2026, 12, 24, 15, 30, 0);
    Engine engine(EngineConfig{.headless = true, .frameSeconds = 0.25, .now = start});
    engine.scenes().CreateScene("calendar");
    CalendarClock& clock = engine.calendar();
    EXPECT_TRUE(clock.pinned());
    EXPECT_EQ(clock.Now(), start);
    engine.time().timeScale = 0;  // a paused game still sees the days go by
    engine.RunFrames(8);
    EXPECT_EQ(clock.Now(), start + seconds(2));
    EXPECT_EQ(clock.Now(), clock.Now()) << "one reading per frame";

    const TimePoint later = At(2027, 1, 1, 0, 0, 0);
    // Pinning again restarts the count from the new time: 4 frames of 0.25 s give 1 s, and the 8
    // earlier frames add nothing.
    clock.Pin(later);
    engine.RunFrames(4);
    EXPECT_EQ(clock.Now(), later + seconds(1));

    clock.Unpin();
    // Cut to microseconds to match the clock's resolution. The two readings happen at different
    // moments, hence a tolerance instead of equality.
    const auto system = floor<microseconds>(system_clock::now());
    EXPECT_LT(abs(clock.Now() - system), seconds(5));
}

TEST(CalendarClockTest, UnpinnedByDefault) {
    Engine engine;
    EXPECT_FALSE(engine.calendar().pinned());
}

}  // namespace
}  // namespace engine
