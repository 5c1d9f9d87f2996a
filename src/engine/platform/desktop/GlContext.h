#pragma once

#include <memory>
#include <string>

#include "engine/platform/desktop/WindowConfig.h"

struct SDL_Window;

namespace engine::desktop {

// An SDL window with a current OpenGL ES 3.0 context. With `offscreen` it uses SDL's
// offscreen driver, which needs no display server (Mesa llvmpipe on CI).
class GlContext {
    struct Key {
        explicit Key() = default;
    };

public:
    // Use Create(); the key keeps construction inside the factory.
    explicit GlContext(Key) {}
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    // Opens the window and context; nullptr with `error` filled (and nothing logged) when
    // either cannot be made, so callers decide whether that is fatal or a skipped test.
    static std::unique_ptr<GlContext> Create(const WindowConfig& config, std::string& error);

    SDL_Window* window() const { return window_; }
    // Drawable size in pixels (differs from the window size on HiDPI screens).
    void DrawableSize(int& width, int& height) const;
    // Window size in screen points.
    void WindowSize(int& width, int& height) const;
    // Presents the frame.
    void Swap();
    bool offscreen() const { return offscreen_; }
    // Shrinks a window that, with its frame, is larger than its display's work area (the
    // screen less panels and docks) and moves it inside that area where it sticks out.
    void FitInWorkArea();

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool offscreen_ = false;
};

}  // namespace engine::desktop
