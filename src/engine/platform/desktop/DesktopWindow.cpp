#include "engine/platform/desktop/DesktopWindow.h"

#include "engine/log/Debug.h"
#include "engine/platform/desktop/Window.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/runtime/Engine.h"

namespace engine::desktop {

Renderer* DesktopWindow::Install(Engine& engine, const WindowConfig& config) {
    std::string error;
    std::shared_ptr<GlContext> context = GlContext::Create(config, error);
    if (!context) {
        Debug::LogError("window: " + error);
        return nullptr;
    }
    auto renderer = std::make_unique<gl::GlRenderer>(context);
    if (!renderer->ok()) return nullptr;
    auto& window = engine.AddModule(std::make_unique<Window>(context, config));
    // Pads are read in windowed runs; offscreen ones (screenshots, tests) are scripted.
    if (!config.offscreen) window.OpenGameControllers(engine);
    return &engine.AddModule<Renderer>(std::move(renderer));
}

}  // namespace engine::desktop
