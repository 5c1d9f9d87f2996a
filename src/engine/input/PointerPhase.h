#pragma once

#include <cstdint>

namespace engine {

// What happened to a pointer in one platform event.
enum class PointerPhase : std::uint8_t {
    // Pressed: a mouse button went down or a finger touched.
    Down,
    // Moved (the mouse with or without a button held, or a finger).
    Move,
    // Released: a mouse button went up or a finger lifted.
    Up,
    // Taken away without a release (the system claimed the touch); no click.
    Cancel
};

}  // namespace engine
