#pragma once

#include "engine/input/SteeringBindings.h"

namespace scenes {

// The game's steering: "Horizontal" and "Vertical" from WASD, the arrow keys, the d-pad and
// the left stick.
class SteeringTable {
public:
    static engine::SteeringBindings Default();
};

}  // namespace scenes
