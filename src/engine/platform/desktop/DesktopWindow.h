#pragma once

#include <string>

#include "engine/platform/desktop/WindowConfig.h"

namespace engine {
class Engine;
class Renderer;
}  // namespace engine

namespace engine::desktop {

// Wiring of the desktop window and the GL renderer into an engine.
class DesktopWindow {
public:
    // Opens the window (or the offscreen surface) and adds two modules: the Window
    // (found with FindModule<desktop::Window>) and the renderer (FindModule<Renderer>).
    // Add the input module before this, so it clears its per-frame edges before the window
    // feeds it the frame's events; a window on screen also opens game controllers for it.
    // Answers the renderer, or nullptr with `error` saying why and what to do (no display,
    // no GL ES 3.0 context) for the caller to report once.
    // For a screenshot, open it with `offscreen` and ask the renderer for a capture
    // (Renderer::RequestCapture) before the last frame, then write it with PngWriter.
    static Renderer* Install(Engine& engine, const WindowConfig& config, std::string& error);
};

}  // namespace engine::desktop
