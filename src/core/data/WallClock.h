#pragma once

#include <chrono>

// A wall-clock date and time as the device shows it, with no time zone attached.
using LocalDateTime = std::chrono::local_time<std::chrono::microseconds>;
// A universal (UTC) date and time.
using UtcDateTime = std::chrono::sys_time<std::chrono::microseconds>;

// The device's calendar clock, local and universal. Game timing uses the engine's frame
// clock; this one is only for saved dates (offline time, the free time travel).
class WallClock {
public:
    static LocalDateTime LocalNow();
    static UtcDateTime UtcNow();
    // The device's wall-clock reading at the universal time `t`.
    static LocalDateTime ToLocal(UtcDateTime t);

    WallClock() = delete;
};
