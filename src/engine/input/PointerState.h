#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// One real pointer (the mouse or a finger) as the UI event system sees it this frame.
struct PointerState {
    // Input::kMousePointerId for the mouse, else the finger id.
    int id = 0;
    Vector2 position;
    // Movement since the previous frame.
    Vector2 delta;
    bool down = false;      // pressed this frame
    bool held = false;      // pressed now
    bool up = false;        // released (or cancelled) this frame
    bool canceled = false;  // ended without a release (focus lost): no click
};

}  // namespace engine
