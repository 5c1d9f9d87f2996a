#include "engine/platform/desktop/GlContext.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <string_view>

#include "engine/log/StderrCapture.h"

namespace engine::desktop {
namespace {

// With no display server SDL does not fail: it falls back to its offscreen or dummy driver,
// and a game on it would run unseen as fast as the CPU allows. Only a choice made on purpose
// (SDL_VIDEODRIVER) counts as a display then.
bool HasDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr) return false;
    const std::string_view name(driver);
    if (name != "offscreen" && name != "dummy") return true;
    const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
    return chosen != nullptr && name == chosen;
}

std::string NoDisplayReason() {
    const char* x11 = SDL_getenv("DISPLAY");
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    if ((x11 == nullptr || *x11 == '\0') && (wayland == nullptr || *wayland == '\0'))
        return "no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set)";
    std::string which;
    if (x11 != nullptr && *x11 != '\0') which += std::string("DISPLAY=") + x11;
    if (wayland != nullptr && *wayland != '\0')
        which += (which.empty() ? "WAYLAND_DISPLAY=" : ", WAYLAND_DISPLAY=") + std::string(wayland);
    return "the display cannot be reached (" + which + ")";
}

}  // namespace

namespace {
// A remembered place is used only when enough of the title bar lands on a screen that is
// there now (a monitor may have been unplugged since).
bool OnSomeScreen(int x, int y, int width, int /*height*/) {
    const SDL_Rect top{x, y, width, 32};
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds{}, overlap{};
        if (SDL_GetDisplayUsableBounds(i, &bounds) == 0 &&
            SDL_IntersectRect(&top, &bounds, &overlap) == SDL_TRUE && overlap.w >= 64 &&
            overlap.h >= 16)
            return true;
    }
    return false;
}
}  // namespace

GlContext::~GlContext() {
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<GlContext> GlContext::Create(const WindowConfig& config, std::string& error) {
    if (config.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Probing for a display server prints (Wayland: "XDG_RUNTIME_DIR is invalid") when there
    // is none; that is said once, in the error below.
    StderrCapture probe;
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    const std::string probed = StderrCapture::LastLine(probe.Release());
    if (!started) {
        error = std::string("cannot start SDL video: ") + SDL_GetError() +
                (probed.empty() ? "" : " (" + probed + ")");
        return nullptr;
    }
    if (!config.offscreen && !HasDisplay()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = NoDisplayReason() +
                "; run it from a desktop session, or with --headless or --screenshot FILE, "
                "which need none";
        return nullptr;
    }
    auto ctx = std::make_unique<GlContext>(Key{});
    ctx->offscreen_ = config.offscreen;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (config.offscreen) flags |= SDL_WINDOW_HIDDEN;
    if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (config.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    if (config.x && config.y && OnSomeScreen(*config.x, *config.y, config.width, config.height)) {
        x = *config.x;
        y = *config.y;
    }
    ctx->window_ = SDL_CreateWindow(config.title.c_str(), x, y, config.width, config.height, flags);
    if (ctx->window_ == nullptr) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    ctx->context_ = SDL_GL_CreateContext(ctx->window_);
    if (ctx->context_ == nullptr) {
        error =
            std::string("cannot create an OpenGL ES 3.0 context: ") + SDL_GetError() +
            " (install libgl1-mesa-dri and libegl-mesa0, or run with SDL_VIDEODRIVER=offscreen)";
        return nullptr;
    }
    SDL_GL_MakeCurrent(ctx->window_, ctx->context_);
    if (config.vsync && !config.offscreen && SDL_GL_SetSwapInterval(-1) != 0)
        SDL_GL_SetSwapInterval(1);
    if (config.offscreen) SDL_GL_SetSwapInterval(0);
    return ctx;
}

void GlContext::FitInWorkArea() {
    const int display = SDL_GetWindowDisplayIndex(window_);
    SDL_Rect area{};
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &area) != 0 || area.w <= 0 ||
        area.h <= 0)
        return;
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0)
        top = left = bottom = right = 0;
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    SDL_GetWindowSize(window_, &w, &h);
    if (w <= 0 || h <= 0) return;
    // Too big with its frame: scaled down whole, so the portrait shape stays.
    const int roomW = area.w - left - right, roomH = area.h - top - bottom;
    if ((w > roomW || h > roomH) && roomW > 0 && roomH > 0) {
        const double scale =
            std::min(static_cast<double>(roomW) / w, static_cast<double>(roomH) / h);
        w = std::max(1, static_cast<int>(w * scale));
        h = std::max(1, static_cast<int>(h * scale));
        SDL_SetWindowSize(window_, w, h);
    }
    // Then moved, frame and all, inside the work area where it sticks out.
    const int frameX =
        std::clamp(x - left, area.x, std::max(area.x, area.x + area.w - (w + left + right)));
    const int frameY =
        std::clamp(y - top, area.y, std::max(area.y, area.y + area.h - (h + top + bottom)));
    if (frameX != x - left || frameY != y - top)
        SDL_SetWindowPosition(window_, frameX + left, frameY + top);
}

void GlContext::DrawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window_, &width, &height);
}

void GlContext::WindowSize(int& width, int& height) const {
    SDL_GetWindowSize(window_, &width, &height);
}

void GlContext::Swap() {
    // An off-screen surface is an EGL pbuffer, whose swap does nothing, not even hand the frame
    // to the driver. Unsubmitted, Mesa's llvmpipe keeps binning frame after frame into one
    // scene that is never drawn, about 0.3 MB a frame; the flush submits each frame as a window
    // swap would.
    if (offscreen_) glFlush();
    SDL_GL_SwapWindow(window_);
}

}  // namespace engine::desktop
