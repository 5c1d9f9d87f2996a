#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Sprite;

// How an image's fill amount hides part of it.
enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// Where text sits inside its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// One UI quad in screen pixels (origin bottom-left, y up).
struct UiQuad {
    Rect rect;
    Color color = Color::white();
    // Texture region to draw, or nullptr for a flat colour.
    const Sprite* sprite = nullptr;
    // Corner radius in pixels (0: square corners).
    float cornerRadius = 0;
    FillMethod fillMethod = FillMethod::None;
    // 0..1 of the quad that shows.
    float fillAmount = 1;
    // Horizontal: from the left (false: from the right). Radial: clockwise from the top.
    bool fillForward = true;
    // Turn in degrees around the rectangle's centre, counter-clockwise.
    float rotationDeg = 0;
    // Above 0: only a band this many pixels wide inside the (rounded) edge shows, a ring.
    float outlineWidth = 0;
};

// One block of UI text, laid out by the painter inside `rect`.
struct UiText {
    std::string_view text;  // UTF-8; "\n" breaks lines
    Rect rect;
    float fontSize = 14;
    Color color = Color::black();
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1;
    bool bold = false;
};

// The drawing surface the UI toolkit renders through, in call order (later on top). The
// GL renderer implements it; tests use a recording one. Screen pixels, origin bottom-left.
class UiPainter {
public:
    virtual ~UiPainter() = default;
    // Draws a quad.
    virtual void DrawQuad(const UiQuad& quad) = 0;
    // Lays out and draws text.
    virtual void DrawText(const UiText& text) = 0;
    // Size of one unwrapped line of text at a font size.
    virtual Vector2 MeasureText(std::string_view text, float fontSize) = 0;
    // Restricts drawing to a rectangle until the matching PopClip.
    virtual void PushClip(const Rect& rect) = 0;
    virtual void PopClip() = 0;
};

}  // namespace engine
