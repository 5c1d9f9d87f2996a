/*
 * Every reading starts as universal time, from the bound clock while it is alive and otherwise
 * from the system clock, and local time is derived from it.
 */
#include "core/data/WallClock.h"

#include <ctime>

LocalDateTime WallClock::LocalNow() { return ToLocal(UtcNow()); }

void WallClock::Bind(const std::shared_ptr<engine::CalendarClock>& source) { source_ = source; }

UtcDateTime WallClock::UtcNow() {
    if (const auto source = source_.lock()) return source->Now();
    return std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
}

LocalDateTime WallClock::ToLocal(UtcDateTime t) {
    const std::time_t seconds =
        std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(t));
    std::tm tm{};
    localtime_r(&seconds, &tm);
    // The offset is the one in force at t itself, so daylight saving follows the date: with 3600
    // s, 10:00 becomes 11:00.
    return LocalDateTime((t + std::chrono::seconds(tm.tm_gmtoff)).time_since_epoch());
}
