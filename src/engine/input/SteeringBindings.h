#pragma once

#include <string>
#include <vector>

#include "engine/input/GamepadButton.h"
#include "engine/input/Key.h"

namespace engine {

// One named axis: keys and pad buttons that push it to +1 or -1 while held, and the stick
// axis that drives it when none of them is held.
struct AxisBinding {
    // The name GetAxis answers to ("Horizontal").
    std::string name{};
    std::vector<Key> positiveKeys{};
    std::vector<Key> negativeKeys{};
    std::vector<GamepadButton> positiveButtons{};
    std::vector<GamepadButton> negativeButtons{};
    // 0 for the stick's x, 1 for its y (up positive), -1 for no stick.
    int stickAxis = -1;
};

// The two axes that make the steering vector (x, y) of Input. The game sets them; with none
// set nothing steers.
struct SteeringBindings {
    AxisBinding horizontal{};
    AxisBinding vertical{};
};

}  // namespace engine
