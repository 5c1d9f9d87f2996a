#pragma once

#include <functional>

#include "engine/render/RenderStats.h"
#include "engine/render/Texture.h"
#include "engine/render/UiPainter.h"
#include "engine/runtime/EngineModule.h"

namespace engine {

class Scene;

// The engine module that draws the active scene each frame: 3D first, then the UI pass
// through a UiPainter, then an optional capture of the finished frame. Only windowed and
// screenshot runs have one; headless runs add none, and components never depend on it.
class Renderer : public EngineModule {
public:
    // Draws the UI over the 3D frame: walks the scene's canvases and paints them.
    using UiPass = std::function<void(Scene&, UiPainter&)>;

    // False when the GPU program could not be built (the reason is logged).
    virtual bool ok() const = 0;
    // Sets the UI pass run after the 3D pass every frame (the UI toolkit installs it).
    virtual void SetUiPass(UiPass pass) = 0;
    // The current frame buffer, bottom row first, as an RGBA8 image.
    virtual Texture ReadPixels() const = 0;
    // Calls back once with the next finished frame (before it is presented).
    virtual void RequestCapture(std::function<void(const Texture&)> onCaptured) = 0;
    // Counts of the last frame.
    virtual const RenderStats& stats() const = 0;
    // The painter the UI pass draws through (valid between frames as well, for measuring).
    virtual UiPainter& painter() = 0;
    // A renderer draws the frames.
    bool draws() const final { return true; }
};

}  // namespace engine
