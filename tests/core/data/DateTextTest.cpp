/*
 * Checks that dates written as text read back as the same moment, in a universal form with weekday
 * and month names and in a local form of numbers. The tests pin exact texts first, then send
 * random and extreme dates through format and parse together. Dates outside the years 1 to 9999
 * are expected to be held at the nearest end, and text that strays from the exact form must give
 * no value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "core/data/DateText.h"

namespace {

using namespace std::chrono;

TEST(DateTextTest, UniversalFormIsTheInvariantFullPattern) {
    // The 900 ms are cut off, not rounded: the text ends in :17, and the value read back below has
    // no fraction.
    const UtcDateTime t = sys_days(2026y / December / 22) + 10h + 4min + 17s + 900ms;
    EXPECT_EQ(DateText::FormatUniversal(t), "Tuesday, 22 December 2026 10:04:17");
    // A day below ten is written with a leading zero.
    EXPECT_EQ(DateText::FormatUniversal(sys_days(2024y / March / 5) + 9s),
              "Tuesday, 05 March 2024 00:00:09");
    EXPECT_EQ(DateText::ParseUniversal("Tuesday, 22 December 2026 10:04:17"),
              UtcDateTime(sys_days(2026y / December / 22) + 10h + 4min + 17s));
}

TEST(DateTextTest, BothFormsReadBackWhatTheyWrite) {
    std::mt19937_64 rng(3);
    // Year 1 to 9999, the range both forms can hold.
    std::uniform_int_distribution<std::int64_t> secs(-62135596800LL, 253402300799LL);
    for (int i = 0; i < 2000; ++i) {
        // Whole seconds, since neither text holds a fraction and the comparison is exact. The same
        // count serves both clock types, with no time zone between them.
        const seconds s(secs(rng));
        const UtcDateTime u{s};
        ASSERT_EQ(DateText::ParseUniversal(DateText::FormatUniversal(u)), u)
            << DateText::FormatUniversal(u);
        const LocalDateTime l{s};
        ASSERT_EQ(DateText::ParseLocal(DateText::FormatLocal(l)), l) << DateText::FormatLocal(l);
    }
    // A leap day in its last second; the local form puts the month before the day.
    const LocalDateTime leap{local_days(2024y / February / 29).time_since_epoch() + 23h + 59min +
                             59s};
    EXPECT_EQ(DateText::FormatLocal(leap), "02/29/2024 23:59:59");
}

TEST(DateTextTest, DatesNearAndPastBothEndsOfTheFourDigitYearsReadBack) {
    const seconds first = sys_days(1y / January / 1).time_since_epoch();
    // 86399 s is one second short of a day, so this is 23:59:59 on the last date.
    const seconds last = sys_days(9999y / December / 31).time_since_epoch() + 86399s;
    // The dates a run saves around its clock: yesterday, the next free time travel 23.5 h on,
    // a local time zone's offset; from a clock a day inside each end, and past the ends.
    const std::vector<seconds> clocks = {
        first + 24h, last - 24h,        first,           last, first - 1s,
        last + 1s,   first - 400 * 24h, last + 400 * 24h};
    const std::vector<seconds> offsets = {-24h, -1410min, -14h, 0s, 14h, 1410min, 24h};
    for (const seconds clock : clocks) {
        for (const seconds offset : offsets) {
            const seconds s = clock + offset;
            // The expected value is clamped after the offset is added. A clock at first - 1s with
            // +24h lands on 23:59:59 of the first day and is kept as it is, while last + 400 days
            // stays at the last second under each offset.
            const seconds kept = std::clamp(s, first, last);
            const std::string universal = DateText::FormatUniversal(UtcDateTime{s});
            EXPECT_EQ(DateText::ParseUniversal(universal), UtcDateTime{kept}) << universal;
            const std::string local = DateText::FormatLocal(LocalDateTime{s});
            EXPECT_EQ(DateText::ParseLocal(local), LocalDateTime{kept}) << local;
        }
    }
    EXPECT_EQ(DateText::FormatLocal(LocalDateTime{last + 1410min}), "12/31/9999 23:59:59");
    // The weekday belongs to the clamped date, not to the day before it that was passed in.
    EXPECT_EQ(DateText::FormatUniversal(UtcDateTime{first - 24h}),
              "Monday, 01 January 0001 00:00:00");
}

// Minutes since 1970 pass 2^31 in the year 6053: a build where chrono counts minutes in a 32-bit
// `long` (a 32-bit phone, WebAssembly) must still read the last years right.
TEST(DateTextTest, TheFarYearsReadBackWhereLongIs32Bits) {
    // The expected values are built in seconds too: 23h + 59min overflows there as well.
    const LocalDateTime last{local_days(9999y / December / 31).time_since_epoch() +
                             seconds(23 * 3600 + 59 * 60 + 59)};
    EXPECT_EQ(DateText::ParseLocal("12/31/9999 23:59:59"), last);
    EXPECT_EQ(DateText::FormatLocal(last), "12/31/9999 23:59:59");
    // Past the point where 32-bit minutes run out, and with a time of day that isn't midnight, so
    // hours and minutes are tested as well.
    const UtcDateTime late = sys_days(6054y / January / 1) + seconds(12 * 3600 + 30 * 60);
    EXPECT_EQ(DateText::ParseUniversal(DateText::FormatUniversal(late)), late)
        << DateText::FormatUniversal(late);
    // The early end needs about -1.04 billion minutes, which fits 32 bits, though its count of
    // seconds doesn't.
    EXPECT_EQ(DateText::ParseLocal("01/01/0001 00:00:00"),
              LocalDateTime(local_days(1y / January / 1).time_since_epoch()));
}

TEST(DateTextTest, OtherTextIsRejected) {
    // Covers missing zeros or seconds, numbers out of range, days the month lacks (29 February in
    // 2023), year 0, other separators, a trailing space and a letter among the digits.
    for (const char* text : {"", "3/5/2024 14:07:09", "03/05/2024 14:07", "13/01/2024 00:00:00",
                             "02/30/2024 00:00:00", "02/29/2023 00:00:00", "01/01/2024 24:00:00",
                             "01/01/2024 23:60:00", "01/01/0000 00:00:00", "01-01-2024 00:00:00",
                             "01/01/2024 00:00:00 ", "0a/01/2024 00:00:00"}) {
        EXPECT_FALSE(DateText::ParseLocal(text).has_value()) << text;
    }
    // The weekday must match the date: 22 December 2026 is a Tuesday, so "Monday" fails though the
    // rest is well formed. Letter case, full month names and the comma count too.
    for (const char* text :
         {"", "Monday, 22 December 2026 10:04:17", "tuesday, 22 December 2026 10:04:17",
          "Tuesday, 22 Dec 2026 10:04:17", "Tuesday, 22 December 2026 10:04",
          "Tuesday 22 December 2026 10:04:17", "Tuesday, 2 December 2026 10:04:17",
          "12/22/2026 10:04:17", "Tuesday, 22 December 2026 10:04:17Z"}) {
        EXPECT_FALSE(DateText::ParseUniversal(text).has_value()) << text;
    }
}

}  // namespace
