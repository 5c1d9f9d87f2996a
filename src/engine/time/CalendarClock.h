#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/Time.h"

namespace engine {

// The engine's calendar ("wall") time, for dates that are saved or shown. By default it
// reads the system clock. Pinned to a moment (`--now`, or a test), it starts there and
// then advances with the engine's frame clock — the virtual one in headless runs — so a
// run sees the same dates every time. Inside one frame every reading of a pinned clock is
// the same.
class CalendarClock {
public:
    // A UTC moment to the microsecond.
    using TimePoint = std::chrono::sys_time<std::chrono::microseconds>;

    // Reads the frame clock `time` (the engine's) when pinned.
    explicit CalendarClock(const Time& time) : time_(time) {}

    // The current UTC time.
    TimePoint Now() const;
    // Makes `t` the time now; later readings add the frame clock's seconds since this call.
    void Pin(TimePoint t);
    // Returns to the system clock.
    void Unpin() { anchor_.reset(); }
    // True while pinned.
    bool pinned() const { return anchor_.has_value(); }

    // Reads a UTC time in ISO 8601 form, "2026-12-24T15:30:00Z", with an optional fraction
    // of up to six digits ("…:00.250Z") and "Z" or "+00:00" for the zone; nothing for any
    // other text or an impossible date (day 31 of a 30-day month, hour 24, second 60).
    static std::optional<TimePoint> ParseIso8601(std::string_view text);
    // "2026-12-24T15:30:00Z" (fractions shown only when there are any).
    static std::string FormatIso8601(TimePoint t);

private:
    const Time& time_;
    std::optional<TimePoint> anchor_;
    double anchorSeconds_ = 0;
};

}  // namespace engine
