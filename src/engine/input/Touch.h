#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"

namespace engine {

// Where a finger is in its press, frame by frame.
enum class TouchPhase : std::uint8_t {
    Began = 0,
    Moved = 1,
    Stationary = 2,
    Ended = 3,
    Canceled = 4
};

// One finger on the screen this frame. Positions are screen pixels, origin bottom-left.
struct Touch {
    // Small stable number of the finger for the length of its press (lowest free first).
    int fingerId = 0;
    Vector2 position;
    // Movement since the previous frame.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
