#include "engine/platform/desktop/GlContext.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

namespace engine::desktop {

GlContext::~GlContext() {
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<GlContext> GlContext::Create(const WindowConfig& config, std::string& error) {
    if (config.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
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
    ctx->window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    config.width, config.height, flags);
    if (ctx->window_ == nullptr) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    ctx->context_ = SDL_GL_CreateContext(ctx->window_);
    if (ctx->context_ == nullptr) {
        error = std::string("cannot create an OpenGL ES 3.0 context: ") + SDL_GetError() +
                " (install libgl1-mesa-dri and libegl-mesa0, or run with SDL_VIDEODRIVER=offscreen)";
        return nullptr;
    }
    SDL_GL_MakeCurrent(ctx->window_, ctx->context_);
    if (config.vsync && !config.offscreen && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (config.offscreen) SDL_GL_SetSwapInterval(0);
    return ctx;
}

void GlContext::DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

void GlContext::WindowSize(int& width, int& height) const { SDL_GetWindowSize(window_, &width, &height); }

void GlContext::Swap() {
    // An off-screen surface is an EGL pbuffer, whose swap does nothing, not even hand the frame
    // to the driver. Unsubmitted, Mesa's llvmpipe keeps binning frame after frame into one
    // scene that is never drawn, about 0.3 MB a frame; the flush submits each frame as a window
    // swap would.
    if (offscreen_) glFlush();
    SDL_GL_SwapWindow(window_);
}

}  // namespace engine::desktop
