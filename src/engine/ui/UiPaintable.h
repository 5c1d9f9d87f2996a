#pragma once

namespace engine {

class UiPainter;
struct UiSpace;

// Something the UI pass draws on its object: Paint before the object's children,
// PaintOver after them (a text field's caret over its label).
class UiPaintable {
public:
    virtual ~UiPaintable() = default;
    // Draws the element in its space.
    virtual void Paint(UiPainter& /*painter*/, const UiSpace& /*space*/) {}
    // Draws over the element's children.
    virtual void PaintOver(UiPainter& /*painter*/, const UiSpace& /*space*/) {}
};

}  // namespace engine
