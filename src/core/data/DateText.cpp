#include "core/data/DateText.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>

namespace {

using namespace std::chrono;

constexpr std::array<std::string_view, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> kMonths = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

struct Fields {
    year_month_day date;
    hh_mm_ss<seconds> time;
    weekday day;
};

template <class Clock>
Fields Split(time_point<Clock, microseconds> t) {
    // Rounding down instead of towards zero keeps the time of day non-negative before 1970: one
    // second before the epoch becomes 31 December 1969, 23:59:59.
    const auto day = floor<days>(t);
    // The day count is rewrapped as sys_days so that one expression gives the weekday for both
    // local and universal time points.
    return {year_month_day(day), hh_mm_ss<seconds>(floor<seconds>(t - day)),
            weekday(sys_days(day.time_since_epoch()))};
}

// Reads `count` digits at `pos`; -1 when any is not a digit.
int Digits(std::string_view text, std::size_t pos, std::size_t count) {
    // ParseUniversal calls this before it knows the length of its text, so a range past the end
    // has to be refused here.
    if (pos + count > text.size()) return -1;
    int value = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// The moment of a calendar date and time of day, or nothing when it does not exist.
std::optional<microseconds> Compose(int y, int mo, int d, int h, int mi, int s) {
    const year_month_day date{year(y), month(static_cast<unsigned>(mo)),
                              day(static_cast<unsigned>(d))};
    if (y < 1 || !date.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) {
        return std::nullopt;
    }
    // In 64-bit seconds: chrono's hours and minutes count in `long`, which is 32 bits on a
    // 32-bit phone and in WebAssembly, where minutes since 1970 overflow after the year 6053.
    using Seconds = duration<std::int64_t>;
    const Seconds time{std::int64_t{h} * 3600 + std::int64_t{mi} * 60 + s};
    return duration_cast<microseconds>(Seconds(sys_days(date).time_since_epoch()) + time);
}

// The span both forms can hold, four-digit years: 0001-01-01 00:00:00 to 9999-12-31 23:59:59.
// A moment outside it is written as the nearest end, so that every saved date reads back
// (a date one second past the end would be "01/01/10000", which no reader takes).
constexpr microseconds kFirst = sys_days(year(1) / January / 1).time_since_epoch();
constexpr microseconds kLast = sys_days(year(9999) / December / 31).time_since_epoch() + 86399s;

template <class Clock>
time_point<Clock, microseconds> Clamp(time_point<Clock, microseconds> t) {
    return time_point<Clock, microseconds>(std::clamp(t.time_since_epoch(), kFirst, kLast));
}

}  // namespace

std::string DateText::FormatLocal(LocalDateTime t) {
    const Fields f = Split(Clamp(t));
    char buf[40];
    std::snprintf(buf, sizeof buf, "%02u/%02u/%04d %02d:%02d:%02d",
                  static_cast<unsigned>(f.date.month()), static_cast<unsigned>(f.date.day()),
                  static_cast<int>(f.date.year()), static_cast<int>(f.time.hours().count()),
                  static_cast<int>(f.time.minutes().count()),
                  static_cast<int>(f.time.seconds().count()));
    return buf;
}

std::optional<LocalDateTime> DateText::ParseLocal(std::string_view text) {
    // The length is tested first, which keeps every index below inside the text. In "03/05/2024
    // 14:07:09" the separators sit at 2, 5, 10, 13 and 16.
    if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' ||
        text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    const auto since = Compose(Digits(text, 6, 4), Digits(text, 0, 2), Digits(text, 3, 2),
                               Digits(text, 11, 2), Digits(text, 14, 2), Digits(text, 17, 2));
    if (!since) return std::nullopt;
    return LocalDateTime(*since);
}

std::string DateText::FormatUniversal(UtcDateTime t) {
    const Fields f = Split(Clamp(t));
    char buf[80];
    std::snprintf(buf, sizeof buf, "%s, %02u %s %04d %02d:%02d:%02d",
                  kWeekdays[f.day.c_encoding()].data(), static_cast<unsigned>(f.date.day()),
                  kMonths[static_cast<unsigned>(f.date.month()) - 1].data(),
                  static_cast<int>(f.date.year()), static_cast<int>(f.time.hours().count()),
                  static_cast<int>(f.time.minutes().count()),
                  static_cast<int>(f.time.seconds().count()));
    return buf;
}

std::optional<UtcDateTime> DateText::ParseUniversal(std::string_view text) {
    // "<weekday>, dd <month> yyyy HH:mm:ss"
    const std::size_t comma = text.find(", ");
    if (comma == std::string_view::npos) return std::nullopt;
    const std::string_view weekdayName = text.substr(0, comma);
    std::string_view rest = text.substr(comma + 2);
    const int d = Digits(rest, 0, 2);
    if (rest.size() < 3 || rest[2] != ' ') return std::nullopt;
    rest.remove_prefix(3);
    const std::size_t space = rest.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    int mo = 0;
    // The match is exact, case included; an unknown name leaves mo at 0, which is refused below.
    for (std::size_t i = 0; i < kMonths.size(); ++i) {
        if (kMonths[i] == rest.substr(0, space)) mo = static_cast<int>(i) + 1;
    }
    rest.remove_prefix(space + 1);
    // What remains must be year and clock, as in "2026 10:04:17": 4 digits, a space and 8
    // characters make 13.
    if (mo == 0 || rest.size() != 13 || rest[4] != ' ' || rest[7] != ':' || rest[10] != ':') {
        return std::nullopt;
    }
    const auto since = Compose(Digits(rest, 0, 4), mo, d, Digits(rest, 5, 2), Digits(rest, 8, 2),
                               Digits(rest, 11, 2));
    if (!since) return std::nullopt;
    const UtcDateTime t(*since);
    // The weekday is worked out from the parsed date and compared, so "Monday, 22 December 2026
    // 10:04:17" is refused because that day is a Tuesday.
    if (kWeekdays[Split(t).day.c_encoding()] != weekdayName) return std::nullopt;
    return t;
}
