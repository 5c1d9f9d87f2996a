#pragma once

#include <algorithm>

#include "engine/math/Rect.h"

namespace engine {

// Pixels at each edge of the screen that a notch, rounded corners or system bars cover.
struct SafeInsets {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

// The drawable surface in pixels. The window keeps it current; headless runs keep the
// configured size, so UI layout is the same with and without a window.
struct Screen {
    int width = 540;
    int height = 960;
    // Pixels per point (HiDPI factor).
    float scale = 1;
    bool fullscreen = false;
    // What the device covers at the edges; the platform layer keeps it current (none on a
    // desktop window).
    SafeInsets safeInsets;

    // The part of the screen free of insets, in pixels (origin bottom-left); never negative.
    Rect SafeArea() const {
        const float w = static_cast<float>(width), h = static_cast<float>(height);
        const float x0 = std::clamp(safeInsets.left, 0.0f, w);
        const float x1 = std::clamp(w - safeInsets.right, x0, w);
        const float y0 = std::clamp(safeInsets.bottom, 0.0f, h);
        const float y1 = std::clamp(h - safeInsets.top, y0, h);
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

}  // namespace engine
