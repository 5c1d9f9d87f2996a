#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/UiPainter.h"
#include "engine/text/TextRun.h"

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
// Lines are aligned inside the rectangle; text that does not fit overflows it. One layout
// object keeps its working buffers, so laying out every frame allocates nothing once warm.
class TextLayout {
public:
    // Appends the glyph quads of the runs to `out`; answers the number of lines.
    int Layout(Font& font, std::span<const TextRun> runs, const TextLayoutParams& params,
               std::vector<LaidGlyph>& out);
    // Width and height of one unwrapped line (the widest when the text has line breaks).
    static Vector2 Measure(Font& font, std::string_view text, float fontSize);
    // Height of one line at a font size and spacing.
    static float LineHeight(const Font& font, float fontSize, float lineSpacing = 1);
    // The code point at `pos`, moving `pos` past it; a malformed sequence reads as one
    // U+FFFD and is skipped with its stray continuation bytes.
    static char32_t NextCodePoint(std::string_view text, std::size_t& pos);
    // Every code point of the text, as NextCodePoint reads them.
    static std::vector<char32_t> CodePoints(std::string_view text);

private:
    struct Item {
        char32_t cp;
        Color color;
        bool bold;
        float scale;  // pixels per base pixel
        float advance;
    };
    struct Line {
        std::size_t begin, end;
        float width;
        float scale;  // largest item scale on the line
    };
    std::vector<Item> items_;
    std::vector<Line> lines_;
};

}  // namespace engine
