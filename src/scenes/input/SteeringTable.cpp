/*
 * Describes the steering as plain data: two named axes, each with opposing keys and buttons and
 * one stick axis.
 */
#include "scenes/input/SteeringTable.h"

namespace scenes {

engine::SteeringBindings SteeringTable::Default() {
    using engine::GamepadButton;
    using engine::Key;
    // Right and up are the positive directions, so a new key or button goes in the list for its
    // direction.
    return {
        .horizontal = {.name = "Horizontal",
                       .positiveKeys = {Key::D, Key::RightArrow},
                       .negativeKeys = {Key::A, Key::LeftArrow},
                       .positiveButtons = {GamepadButton::DPadRight},
                       .negativeButtons = {GamepadButton::DPadLeft},
                       .stickAxis = 0},
        .vertical = {.name = "Vertical",
                     .positiveKeys = {Key::W, Key::UpArrow},
                     .negativeKeys = {Key::S, Key::DownArrow},
                     .positiveButtons = {GamepadButton::DPadUp},
                     .negativeButtons = {GamepadButton::DPadDown},
                     .stickAxis = 1},
    };
}

}  // namespace scenes
