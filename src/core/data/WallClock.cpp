#include "core/data/WallClock.h"

#include <ctime>

LocalDateTime WallClock::LocalNow() { return ToLocal(UtcNow()); }

UtcDateTime WallClock::UtcNow() {
    return std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
}

LocalDateTime WallClock::ToLocal(UtcDateTime t) {
    const std::time_t seconds =
        std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(t));
    std::tm tm{};
    localtime_r(&seconds, &tm);
    return LocalDateTime((t + std::chrono::seconds(tm.tm_gmtoff)).time_since_epoch());
}
