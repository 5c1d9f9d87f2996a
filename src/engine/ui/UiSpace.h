#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math/Rect.h"
#include "engine/ui/Affine2.h"

namespace engine {

// Where a UI element lies: its rectangle in its own layout space and the map from that
// space to screen pixels (origin bottom-left). Children are laid out inside `rect`.
struct UiSpace {
    Rect rect;
    Affine2 toScreen;

    // Screen position of a point of the layout space.
    Vector2 ToScreen(Vector2 local) const { return toScreen.Apply(local); }
    // Layout-space position of a screen point.
    Vector2 ToLocal(Vector2 screen) const { return toScreen.Inverse().Apply(screen); }
    // True when the screen point falls on the (possibly turned and scaled) rectangle.
    bool Contains(Vector2 screen) const { return rect.Contains(ToLocal(screen)); }
    // The rectangle scaled into screen pixels around its mapped centre, before turning.
    Rect ScreenRectUnrotated() const {
        const Vector2 c = ToScreen(rect.center());
        const float w = rect.width * toScreen.ScaleX(), h = rect.height * toScreen.ScaleY();
        return {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
    }
    // The smallest screen rectangle holding the turned rectangle.
    Rect ScreenBounds() const {
        const Vector2 p[4] = {ToScreen(rect.min()), ToScreen({rect.x + rect.width, rect.y}),
                              ToScreen(rect.max()), ToScreen({rect.x, rect.y + rect.height})};
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (const Vector2& q : p) {
            x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
    // Pixels per layout unit (the mean of both axes).
    float PixelScale() const { return std::sqrt(std::fabs(toScreen.Determinant())); }
};

}  // namespace engine
