/*
 * Gives UTC time in microseconds, from the system clock or, once pinned, from an anchor plus the
 * seconds the frame clock has advanced since. Pin stores the moment and the frame clock's reading
 * together, and Now combines them without changing either. Parsing and formatting are static and
 * use none of that state; what FormatIso8601 writes for years 1 to 9999, ParseIso8601 reads back
 * as the same moment.
 */
#include "engine/time/CalendarClock.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {

using namespace std::chrono;

// Reads `count` digits at `pos`; -1 when any is missing or not a digit.
int Digits(std::string_view text, std::size_t pos, std::size_t count) {
    if (pos + count > text.size()) return -1;
    int value = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

CalendarClock::TimePoint CalendarClock::Now() const {
    if (!anchor_) return floor<microseconds>(system_clock::now());
    const double elapsed = time_.realtimeSinceStartup - anchorSeconds_;
    // Rounded rather than truncated, so a double just below a whole microsecond does not lose one.
    return *anchor_ + microseconds(static_cast<long long>(std::llround(elapsed * 1e6)));
}

void CalendarClock::Pin(TimePoint t) {
    anchor_ = t;
    anchorSeconds_ = time_.realtimeSinceStartup;
}

std::optional<CalendarClock::TimePoint> CalendarClock::ParseIso8601(std::string_view text) {
    // YYYY-MM-DDTHH:MM:SS, then [.f{1,6}], then Z or +00:00
    if (text.size() < 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':')
        return std::nullopt;
    const int y = Digits(text, 0, 4), mo = Digits(text, 5, 2), d = Digits(text, 8, 2);
    const int h = Digits(text, 11, 2), mi = Digits(text, 14, 2), s = Digits(text, 17, 2);
    // A missing digit arrives as -1 and fails these lower bounds; the upper limits of month and
    // day, leap years included, are left to date.ok().
    if (y < 1 || mo < 1 || d < 1 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59)
        return std::nullopt;
    const year_month_day date{year(y), month(static_cast<unsigned>(mo)),
                              day(static_cast<unsigned>(d))};
    if (!date.ok()) return std::nullopt;
    // The length check above guarantees 20 characters, so index 19 can be read.
    std::size_t pos = 19;
    long long micros = 0;
    if (text[pos] == '.') {
        const std::size_t start = ++pos;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') ++pos;
        const std::size_t digits = pos - start;
        if (digits < 1 || digits > 6) return std::nullopt;
        micros = Digits(text, start, digits);
        // Scales the fraction to microseconds: ".25" reads as 25 with two digits, and four
        // multiplications make it 250000.
        for (std::size_t k = digits; k < 6; ++k) micros *= 10;
    }
    const std::string_view zone = text.substr(pos);
    if (zone != "Z" && zone != "+00:00") return std::nullopt;
    return TimePoint(sys_days(date).time_since_epoch() + hours(h) + minutes(mi) + seconds(s) +
                     microseconds(micros));
}

std::string CalendarClock::FormatIso8601(TimePoint t) {
    // Rounds toward the past, so the time of day stays non-negative even before 1970.
    const auto dayStart = floor<days>(t);
    const year_month_day date(dayStart);
    const hh_mm_ss<microseconds> clock(t - dayStart);
    char buf[48];
    int n = std::snprintf(
        buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
        static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
        static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
        static_cast<int>(clock.seconds().count()));
    if (const long long us = clock.subseconds().count(); us != 0)
        n += std::snprintf(buf + n, sizeof buf - static_cast<std::size_t>(n), ".%06lld", us);
    std::snprintf(buf + n, sizeof buf - static_cast<std::size_t>(n), "Z");
    return buf;
}

}  // namespace engine
