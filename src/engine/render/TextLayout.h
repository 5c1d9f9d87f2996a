#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/TextRun.h"
#include "engine/render/UiPainter.h"

namespace engine {

class Font;

// One glyph quad placed by the layout, y up.
struct LaidGlyph {
    Rect quad;
    Rect uv;
    Color color;
    bool bold = false;
};

// How a block of text is laid out.
struct TextLayoutParams {
    Rect rect;
    float fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1;
};

// Places glyphs: lines break at "\n" and, with wrapping on, at the last space before the
// rectangle's right edge (a word longer than the line is broken between characters).
// Lines are aligned inside the rectangle; text that does not fit overflows it.
class TextLayout {
public:
    // Appends the glyph quads of the runs to `out`; answers the number of lines.
    static int Layout(Font& font, std::span<const TextRun> runs, const TextLayoutParams& params,
                      std::vector<LaidGlyph>& out);
    // Width and height of one unwrapped line.
    static Vector2 Measure(Font& font, std::string_view text, float fontSize);
    // Code points of UTF-8 text for drawing; each malformed sequence shows as one U+FFFD.
    static std::vector<char32_t> CodePoints(std::string_view text);
    // Height of one line at a font size and spacing.
    static float LineHeight(const Font& font, float fontSize, float lineSpacing = 1);
};

}  // namespace engine
