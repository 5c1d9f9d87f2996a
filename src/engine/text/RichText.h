#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/TextRun.h"

namespace engine {

// Splits rich text into styled runs. Known tags: <color=#rrggbb>, <color=#rrggbbaa>,
// <color=name> (white, black, red, green, blue, yellow), </color>, <b>, </b>,
// <size=N> or <size=N%> (N from 1 to 1000), </size>. Anything else, including malformed tags
// and sizes out of range, stays as text. Between <noparse> and </noparse> (or the end)
// nothing is a tag: that is how text from outside (a player's name) goes into markup,
// through Escape.
class RichText {
public:
    // Replaces `out` with the runs of `text`, starting from the base colour, weight and font
    // size. The runs view `text`, which must outlive them.
    static void Parse(std::string_view text, Color baseColor, bool baseBold, float baseFontSize,
                      std::vector<TextRun>& out);
    // The text with every known tag removed. Not a sanitiser: removing a tag can join the
    // pieces around it into a new one; use Escape to show outside text.
    static std::string StripTags(std::string_view text);
    // Text that shows exactly as `literal` wherever it is put into rich text (no part of it
    // is read as a tag). Use it for every piece of text that the player or a peer wrote.
    static std::string Escape(std::string_view literal);
};

}  // namespace engine
