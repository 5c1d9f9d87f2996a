#include "engine/platform/desktop/DesktopWindow.h"

#include "engine/log/Debug.h"
#include "engine/platform/desktop/Window.h"
#include "engine/render/PngWriter.h"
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
    engine.AddModule(std::make_unique<Window>(context, config));
    return &engine.AddModule<Renderer>(std::move(renderer));
}

bool DesktopWindow::RunAndScreenshot(Engine& engine, Renderer& renderer, const std::string& path, int frames) {
    engine.RunFrames(std::max(frames, 1) - 1);
    bool written = false;
    renderer.RequestCapture([&](const Texture& image) { written = PngWriter::Write(path, image); });
    engine.Frame();
    if (written) Debug::Log("screenshot written to " + path);
    return written;
}

}  // namespace engine::desktop
