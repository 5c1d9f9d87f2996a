#pragma once

#include <cstdint>

namespace engine {

// A step of the keyboard and gamepad focus: a direction on screen (arrows, d-pad), or the
// next or previous element in reading order (Tab, Shift+Tab).
enum class FocusMove : std::uint8_t { Up, Down, Left, Right, Next, Previous };

}  // namespace engine
