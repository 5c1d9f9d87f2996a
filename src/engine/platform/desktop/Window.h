#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/platform/desktop/GlContext.h"
#include "engine/platform/desktop/SdlInput.h"
#include "engine/runtime/EngineModule.h"
#include "engine/time/FramePacer.h"

union SDL_Event;

namespace engine::desktop {

// The desktop window as an engine module. BeginFrame pumps SDL events and handles the
// window's own: a resize updates engine.screen(); losing focus or minimising pauses the
// application and coming back resumes it; closing asks the engine to quit; F11 and
// Alt+Enter toggle fullscreen. Every event, those included, then goes to the Input module
// (translated by SdlInput) when the engine has one, and to each listener. EndFrame presents
// the frame and, on screen, keeps frames from starting more often than the display refreshes,
// for drivers that do not honour vsync.
class Window : public EngineModule {
public:
    Window(std::shared_ptr<GlContext> context, WindowConfig config);

    // Receives every SDL event after the window has handled it.
    void AddEventListener(std::function<void(const SDL_Event&)> listener);
    // Handles one event as if SDL had delivered it (also used by BeginFrame).
    void HandleEvent(Engine& engine, const SDL_Event& event);
    // Starts game-controller support for the Input module (see SdlInput::OpenGameControllers);
    // false when the engine has no Input module or SDL refuses.
    bool OpenGameControllers(Engine& engine);
    // Switches between a window and desktop fullscreen.
    void SetFullscreen(Engine& engine, bool fullscreen);
    // Waits up to `milliseconds` for events and handles every one that came (a paused game's
    // loop, which renders nothing until it is back in front).
    void WaitForEvents(Engine& engine, int milliseconds);
    // The window's place on the desktop and size, in screen points.
    struct Placement {
        int x = 0, y = 0, width = 0, height = 0;
        bool fullscreen = false;
    };
    Placement placement() const;
    // CPU seconds this thread spent in the last frame's buffer swap (the driver's share of
    // presenting; a vsync wait that sleeps costs none).
    double swapSeconds() const { return swapSeconds_; }
    const GlContext& context() const { return *context_; }

    void BeginFrame(Engine& engine) override;
    void EndFrame(Engine& engine) override;

private:
    void SyncScreen(Engine& engine);
    // The translator for the engine's Input module, made when first needed.
    SdlInput* InputFor(Engine& engine);
    // Fits the window into the work area once its frame is known (see GlContext).
    void FitOnceFramed(Engine& engine);

    std::shared_ptr<GlContext> context_;
    WindowConfig config_;
    std::vector<std::function<void(const SDL_Event&)>> listeners_;
    FramePacer pacer_;
    double swapSeconds_ = 0;
    bool first_ = true;
    // Until when (SDL ticks, ms) to wait for the window manager to frame the window before it
    // is fitted into the work area: 0 before the first frame, -1 once fitted.
    long long fitDeadline_ = 0;
    std::unique_ptr<SdlInput> input_;
    Input* inputTarget_ = nullptr;
};

}  // namespace engine::desktop
