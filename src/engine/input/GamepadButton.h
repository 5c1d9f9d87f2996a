#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// Buttons of a game controller, in SDL's game-controller order.
// clang-format off
enum class GamepadButton : std::uint8_t {
    A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DPadUp, DPadDown, DPadLeft, DPadRight,
    Count
};
// clang-format on

// Names of gamepad buttons as scripts write them ("A", "Start", "DPadUp").
class GamepadButtonNames {
public:
    // The button of a name (case-insensitive), or Count when unknown.
    static GamepadButton FromName(std::string_view name);
    // The name scripts write for a button ("A" for Count).
    static std::string_view Name(GamepadButton button);
};

}  // namespace engine
