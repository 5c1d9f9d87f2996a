#pragma once

#include "engine/platform/HapticKind.h"

namespace engine {

// Haptic feedback. A device without haptic hardware plays nothing; there is no fall-back
// to a plain vibration.
class Haptics {
public:
    virtual ~Haptics() = default;
    // Plays one haptic of the kind.
    virtual void Play(HapticKind kind) = 0;
};

}  // namespace engine
