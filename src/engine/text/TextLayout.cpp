/*
 * Turns styled UTF-8 runs into positioned glyph quads. Layout works in three passes: it flattens
 * the runs into items with scaled advances, cuts the items into lines, then walks the lines from
 * the top down and emits quads. Measure and LineHeight use the same font metrics for sizing
 * without placing anything. Asking the font for a glyph may add it to the atlas, so even measuring
 * can change the texture.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

namespace engine {
// At least one byte is consumed even for malformed input, so loops over pos come to an end. pos
// must be inside the text.
char32_t TextLayout::NextCodePoint(std::string_view text, std::size_t& pos) {
    const std::size_t len = Utf8::SequenceLength(text, pos);
    if (len == 0) {
        ++pos;
        while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) ++pos;
        return U'\uFFFD';
    }
    const char32_t cp = Utf8::Decode(text, pos);
    pos += len;
    return cp;
}

std::vector<char32_t> TextLayout::CodePoints(std::string_view text) {
    std::vector<char32_t> out;
    for (std::size_t pos = 0; pos < text.size();) out.push_back(NextCodePoint(text, pos));
    return out;
}

float TextLayout::LineHeight(const Font& font, float fontSize, float lineSpacing) {
    const float s = fontSize / Font::kBasePixels;
    // descent is negative, so subtracting it adds: 37 - (-9) with no gap is 46 base pixels, or 23
    // at font size 20.
    return (font.ascent() - font.descent() + font.lineGap()) * s * lineSpacing;
}

Vector2 TextLayout::Measure(Font& font, std::string_view text, float fontSize) {
    const float s = fontSize / Font::kBasePixels;
    float width = 0, best = 0;
    char32_t prev = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t cp = NextCodePoint(text, pos);
        if (cp == U'\n') {
            best = std::max(best, width);
            width = 0;
            prev = 0;
            continue;
        }
        if (prev != 0) width += font.Kerning(prev, cp) * s;
        width += font.GetGlyph(cp).advance * s;
        prev = cp;
    }
    return {std::max(best, width), LineHeight(font, fontSize)};
}

int TextLayout::Layout(Font& font, std::span<const TextRun> runs, const TextLayoutParams& p,
                       std::vector<LaidGlyph>& out) {
    const float base = p.fontSize / Font::kBasePixels;
    std::vector<Item>& items = items_;
    items.clear();
    for (const TextRun& run : runs)
        for (std::size_t pos = 0; pos < run.text.size();) {
            const char32_t cp = NextCodePoint(run.text, pos);
            if (cp == U'\r') continue;
            const float s = base * run.sizeScale;
            items.push_back(
                {cp, run.color, run.bold, s, cp == U'\n' ? 0 : font.GetGlyph(cp).advance * s});
        }

    // Break into lines.
    std::vector<Line>& lines = lines_;
    lines.clear();
    std::size_t start = 0;
    // The test is <= so that empty text still gives one line and a final line break opens an empty
    // one: "a\n" makes two lines.
    while (start <= items.size()) {
        float x = 0;
        std::size_t i = start;
        std::size_t lastSpace = SIZE_MAX;
        std::size_t end = items.size();
        std::size_t next = items.size() + 1;
        for (; i < items.size(); ++i) {
            if (items[i].cp == U'\n') {
                end = i;
                next = i + 1;
                break;
            }
            if (items[i].cp == U' ') lastSpace = i;
            // With i > start a wrapped line keeps at least one item, so a rectangle narrower than
            // a glyph cannot stall the loop. Spaces may hang over the edge. With items 10 wide and
            // a width of 35, "ab cd" overflows at c (40), so the line ends before the space and
            // the next begins at c.
            if (p.wrap && i > start && x + items[i].advance > p.rect.width + 0.01f &&
                items[i].cp != U' ') {
                if (lastSpace != SIZE_MAX && lastSpace > start) {
                    end = lastSpace;
                    next = lastSpace + 1;
                } else {
                    end = i;
                    next = i;
                }
                break;
            }
            x += items[i].advance;
        }
        // Starting from the block's scale gives empty lines a height and keeps lines of smaller
        // runs from shrinking.
        Line line{start, end, 0, base};
        for (std::size_t k = start; k < end; ++k) {
            line.width += items[k].advance;
            if (k > start)
                line.width += font.Kerning(items[k - 1].cp, items[k].cp) * items[k].scale;
            line.scale = std::max(line.scale, items[k].scale);
        }
        // A trailing space does not count towards alignment.
        if (end > start && items[end - 1].cp == U' ') line.width -= items[end - 1].advance;
        lines.push_back(line);
        start = next;
    }

    float blockHeight = 0;
    for (const Line& l : lines)
        blockHeight += LineHeight(font, l.scale * Font::kBasePixels, p.lineSpacing);
    // The anchor's values must run in rows of three: 5 gives row 1 and col 2, middle right.
    const int a = static_cast<int>(p.alignment);
    const int row = a / 3, col = a % 3;  // row 0 upper, 1 middle, 2 lower
    const Rect& r = p.rect;
    float top = row == 0
                    ? r.y + r.height
                    : (row == 1 ? r.y + r.height * 0.5f + blockHeight * 0.5f : r.y + blockHeight);

    for (const Line& l : lines) {
        const float lh = LineHeight(font, l.scale * Font::kBasePixels, p.lineSpacing);
        const float natural = LineHeight(font, l.scale * Font::kBasePixels, 1);
        // Extra spacing is split evenly above and below: a natural height of 20 at spacing 1.5
        // gives 30, moving the baseline down by 5.
        const float baseline = top - (lh - natural) * 0.5f - font.ascent() * l.scale;
        float x = col == 0
                      ? r.x
                      : (col == 1 ? r.x + (r.width - l.width) * 0.5f : r.x + r.width - l.width);
        for (std::size_t k = l.begin; k < l.end; ++k) {
            const Item& it = items[k];
            // This must match the width sum above, or centred and right-aligned lines would shift.
            if (k > l.begin) x += font.Kerning(items[k - 1].cp, it.cp) * it.scale;
            const Glyph& g = font.GetGlyph(it.cp);
            if (g.visible)
                out.push_back({{x + g.x0 * it.scale, baseline + g.y0 * it.scale,
                                (g.x1 - g.x0) * it.scale, (g.y1 - g.y0) * it.scale},
                               g.uv,
                               it.color,
                               it.bold});
            x += it.advance;
        }
        top -= lh;
    }
    return static_cast<int>(lines.size());
}

}  // namespace engine
