/*
 * Both texts first reduce the duration to whole seconds, then pick a layout by the size of the
 * total and fill it with remainders.
 */
#include "core/data/DurationText.h"

#include <cmath>
#include <cstdio>

namespace {

// Whole seconds of a duration; anything that is not a plain span of time is none.
long long WholeSeconds(double seconds) {
    // The upper bound also keeps the cast below within the range of long long.
    if (!std::isfinite(seconds) || seconds < 0 || seconds > 9e15) return 0;
    return static_cast<long long>(std::floor(seconds));
}

}  // namespace

std::string DurationText::OneUnit(double seconds) {
    const long long total = WholeSeconds(seconds);
    // The hours wrap at a day: 90000 s is 25 hours and reads "1h".
    if (total >= 3600) return std::to_string(total / 3600 % 24) + "h";
    if (total >= 60) return std::to_string(total / 60 % 60) + "m";
    return std::to_string(total % 60) + "s";
}

std::string DurationText::TwoUnits(double seconds) {
    const long long total = WholeSeconds(seconds);
    const long long h = total / 3600 % 24;
    const long long m = total / 60 % 60;
    const long long s = total % 60;
    // 190800 s is 2 days and 18000 s, giving "2d 5h".
    if (total >= 86400) return std::to_string(total / 86400) + "d " + std::to_string(h) + "h";
    if (total >= 3600) {
        char clock[32];
        std::snprintf(clock, sizeof clock, "%02lld:%02lld:%02lld", h, m, s);
        return clock;
    }
    return std::to_string(m) + "m " + std::to_string(s) + "s";
}
