#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/TextRun.h"

namespace engine {

// Splits rich text into styled runs. Known tags: <color=#rrggbb>, <color=#rrggbbaa>,
// <color=name> (white, black, red, green, blue, yellow), </color>, <b>, </b>,
// <size=N> or <size=N%> (N from 1 to 1000), </size>. Anything else, including malformed tags
// and sizes out of range, stays as text.
class RichText {
public:
    // Replaces `out` with the runs of `text`, starting from the base colour, weight and font
    // size. The runs view `text`, which must outlive them.
    static void Parse(std::string_view text, Color baseColor, bool baseBold, float baseFontSize,
                      std::vector<TextRun>& out);
    // The text with every known tag removed.
    static std::string StripTags(std::string_view text);
};

}  // namespace engine
