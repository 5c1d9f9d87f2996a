/*
 * Turns the settings into a block in screen pixels, so size 36 at a pixel scale of 2 becomes 72;
 * empty or fully transparent text is not drawn.
 */
#include "engine/ui/Text.h"

#include "engine/ui/UiSpace.h"

namespace engine {

UiText Text::Layout(const UiSpace& space) const {
    UiText t;
    t.text = text;
    t.rect = space.ScreenRectUnrotated();
    t.fontSize = fontSize * space.PixelScale();
    t.color = DrawColor();
    t.alignment = alignment;
    t.wrap = wrap;
    t.lineSpacing = lineSpacing;
    t.bold = bold;
    return t;
}

void Text::Paint(UiPainter& painter, const UiSpace& space) {
    if (text.empty() || DrawColor().a <= 0) return;
    painter.DrawText(Layout(space));
}

}  // namespace engine
