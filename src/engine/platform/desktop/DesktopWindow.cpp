/*
 * Builds the GL context first, since the renderer and the window module share it, and adds modules
 * only once both context and renderer are good, so a failed install adds nothing to the engine.
 */
#include "engine/platform/desktop/DesktopWindow.h"

#include "engine/platform/desktop/Window.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/runtime/Engine.h"

namespace engine::desktop {

Renderer* DesktopWindow::Install(Engine& engine, const WindowConfig& config, std::string& error) {
    std::shared_ptr<GlContext> context = GlContext::Create(config, error);
    if (!context) return nullptr;
    auto renderer = std::make_unique<gl::GlRenderer>(context);
    // On this return the renderer goes before the context, locals being destroyed in reverse
    // order.
    if (!renderer->ok()) {
        error = "the renderer could not start (the log says why)";
        return nullptr;
    }
    auto& window = engine.AddModule(std::make_unique<Window>(context, config));
    // Pads are read in windowed runs; offscreen ones (screenshots, tests) are scripted.
    if (!config.offscreen) window.OpenGameControllers(engine);
    return &engine.AddModule<Renderer>(std::move(renderer));
}

}  // namespace engine::desktop
