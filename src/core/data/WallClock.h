#pragma once

#include <chrono>
#include <memory>

#include "engine/time/CalendarClock.h"

// A wall-clock date and time as the device shows it, with no time zone attached.
using LocalDateTime = std::chrono::local_time<std::chrono::microseconds>;
// A universal (UTC) date and time.
using UtcDateTime = std::chrono::sys_time<std::chrono::microseconds>;

// The device's calendar clock, local and universal. Game timing uses the engine's frame
// clock; this one is only for saved dates (offline time, the free time travel).
//
// "Now" comes from the engine's calendar clock once the application binds it (`Bind`), so a
// run started with `--now` or a test that pins the engine's clock sees fixed dates; unbound,
// or once that engine is gone, it reads the system clock.
class WallClock {
public:
    // Makes `source` the clock behind every reading (null: the system clock). Kept weakly.
    static void Bind(const std::shared_ptr<engine::CalendarClock>& source);
    static LocalDateTime LocalNow();
    static UtcDateTime UtcNow();
    // The device's wall-clock reading at the universal time `t`.
    static LocalDateTime ToLocal(UtcDateTime t);

    WallClock() = delete;

private:
    static inline std::weak_ptr<engine::CalendarClock> source_;
};
