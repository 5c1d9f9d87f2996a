#pragma once

#include <string>

// The texts of a duration in seconds that the hub's time labels and the idle screens show.
// Components are those of a duration (hours 0..23, minutes and seconds 0..59) and never round
// up: 59.9 s is 59 s. A negative, non-finite or absurdly long duration reads as 0 s.
class DurationText {
public:
    // One unit: "1h" from an hour on (the hours component), "59m" from a minute on, else "59s".
    static std::string OneUnit(double seconds);
    // Two units or a clock: "2d 5h" from a day on, "05:07:09" from an hour on, else "7m 9s".
    static std::string TwoUnits(double seconds);

    DurationText() = delete;
};
