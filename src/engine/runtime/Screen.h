#pragma once

namespace engine {

// The drawable surface in pixels. The window keeps it current; headless runs keep the
// configured size, so UI layout is the same with and without a window.
struct Screen {
    int width = 540;
    int height = 960;
    // Pixels per point (HiDPI factor).
    float scale = 1;
    bool fullscreen = false;
};

}  // namespace engine
