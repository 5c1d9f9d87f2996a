#pragma once

#include <string_view>

#include "engine/math/Color.h"

namespace engine {

// A stretch of text drawn in one style.
struct TextRun {
    // UTF-8; a view of text that outlives the layout call (runs are built per draw).
    std::string_view text;
    Color color = Color::black();
    bool bold = false;
    // Multiplier of the block's font size.
    float sizeScale = 1;
};

}  // namespace engine
