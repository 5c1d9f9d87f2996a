/*
 * Maps each haptic kind to a fixed train of rumble pulses, built afresh on every call.
 */
#include "engine/platform/RumblePattern.h"

namespace engine {

std::vector<RumblePulse> RumblePattern::For(HapticKind kind) {
    switch (kind) {
        case HapticKind::Light:
            return {{0x1800, 0x5000, 35, 0}};
        case HapticKind::Medium:
            return {{0x5000, 0x9000, 55, 0}};
        case HapticKind::Heavy:
            return {{0xC000, 0xFFFF, 90, 0}};
        case HapticKind::Selection:
            return {{0x0000, 0x3000, 18, 0}};
        case HapticKind::Success:
            // 50 ms on, 70 ms silent, 80 ms on: 200 ms in all. The last pulse of a train has gap
            // 0, since nothing follows it.
            return {{0x3000, 0x7000, 50, 70}, {0x6000, 0xC000, 80, 0}};
        case HapticKind::Warning:
            return {{0x7000, 0x9000, 100, 90}, {0x7000, 0x9000, 100, 0}};
        case HapticKind::Failure:
            return {{0xA000, 0xFFFF, 70, 50}, {0xA000, 0xFFFF, 70, 50}, {0xA000, 0xFFFF, 70, 0}};
    }
    // Reached by a value outside the enumerators; the empty train means no pulse.
    return {};
}

}  // namespace engine
