#pragma once

#include <optional>
#include <string>

namespace engine::desktop {

// How the desktop window is opened; filled with designated initialisers.
struct WindowConfig {
    // The title bar's text; the application names itself.
    std::string title{};
    // Size in screen points; portrait like a phone by default.
    int width = 540;
    int height = 960;
    // Top-left corner on the desktop; unset (or off every screen) to centre the window.
    std::optional<int> x = std::nullopt;
    std::optional<int> y = std::nullopt;
    bool resizable = true;
    bool vsync = true;
    // Asks for a full-resolution drawable on HiDPI screens.
    bool highDpi = true;
    bool fullscreen = false;
    // Renders with SDL's offscreen video driver (EGL, no X server); nothing is shown.
    bool offscreen = false;
    // Paces frames by sleeping after each one. The browser paces them itself (one per
    // animation frame), and a sleep there would only spin.
    bool paceBySleeping = true;
};

}  // namespace engine::desktop
