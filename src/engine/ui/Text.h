#pragma once

#include <string>

#include "engine/render/UiPainter.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A block of UI text laid out in the element's rectangle: UTF-8 with "\n" line breaks,
// wrapped at the rectangle's width when `wrap` is on.
class Text : public Graphic {
public:
    // Labels start black.
    Text() { SetColor(Color::black()); }

    // UTF-8; "\n" breaks lines.
    std::string text;
    // Size in layout units (scaled with the canvas).
    float fontSize = 36;
    // Where the block sits in the rectangle.
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Breaks lines at spaces to fit the width.
    bool wrap = true;
    // Line height factor.
    float lineSpacing = 1;
    // Bold face.
    bool bold = false;

    // Draws the text block.
    void Paint(UiPainter& painter, const UiSpace& space) override;
    // The text block the painter gets for a space (for fields that place a caret).
    UiText Layout(const UiSpace& space) const;
};

}  // namespace engine
