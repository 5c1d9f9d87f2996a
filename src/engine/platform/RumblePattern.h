#pragma once

#include <cstdint>
#include <vector>

#include "engine/platform/HapticKind.h"

namespace engine {

// One step of a rumble: motor strengths (0..65535) for a time, then a pause.
struct RumblePulse {
    std::uint16_t lowFrequency = 0;
    std::uint16_t highFrequency = 0;
    std::uint32_t durationMs = 0;
    // Silence after the pulse before the next one starts.
    std::uint32_t gapMs = 0;
    friend bool operator==(const RumblePulse&, const RumblePulse&) = default;
};

// The pulse train that stands for each haptic kind: a game controller's rumble, a phone's
// vibrator waveform.
class RumblePattern {
public:
    // Why these: impacts are one pulse that grows with the kind (a light tap is short and
    // mostly the high, buzzy motor; a heavy one leans on the low motor); selection is the
    // faintest tick; the notification kinds are pulse trains a player tells apart without
    // looking: success two rising pulses, warning two even ones, failure three hard ones.
    static std::vector<RumblePulse> For(HapticKind kind);
};

}  // namespace engine
