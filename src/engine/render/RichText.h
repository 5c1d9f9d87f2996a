#pragma once

#include <string_view>
#include <vector>

#include "engine/render/TextRun.h"

namespace engine {

// Splits rich text into styled runs. Known tags: <color=#rrggbb>, <color=#rrggbbaa>,
// <color=name> (white, black, red, green, blue, yellow), </color>, <b>, </b>,
// <size=N> or <size=N%>, </size>. Anything else, including malformed tags, stays as text.
class RichText {
public:
    // Runs of `text`, starting from the base colour, weight and font size.
    static std::vector<TextRun> Parse(std::string_view text, Color baseColor, bool baseBold,
                                      float baseFontSize);
    // The text with every known tag removed.
    static std::string StripTags(std::string_view text);
};

}  // namespace engine
