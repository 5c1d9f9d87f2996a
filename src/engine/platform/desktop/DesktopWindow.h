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
    // feeds it the frame's events. Answers the renderer, or nullptr after logging why.
    static Renderer* Install(Engine& engine, const WindowConfig& config);
    // Runs `frames` frames (at least one) and writes the last one to a PNG file.
    static bool RunAndScreenshot(Engine& engine, Renderer& renderer, const std::string& path, int frames);
};

}  // namespace engine::desktop
