#pragma once

#include <string>

#include "engine/input/Key.h"

namespace engine {

// One step of typing this frame, in arrival order: either text (valid UTF-8, from the
// platform's text input) or an editing key press, including auto-repeats.
struct TextInputEvent {
    enum class Kind { Text, Key };
    Kind kind = Kind::Text;
    std::string text;
    Key key = Key::None;
};

}  // namespace engine
