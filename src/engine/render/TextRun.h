#pragma once

#include <string>

#include "engine/math/Color.h"

namespace engine {

// A stretch of text drawn in one style.
struct TextRun {
    std::string text;  // UTF-8
    Color color = Color::black();
    bool bold = false;
    // Multiplier of the block's font size.
    float sizeScale = 1;
};

}  // namespace engine
