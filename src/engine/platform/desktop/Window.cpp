/*
 * Runs the window's side of a frame: BeginFrame drains SDL's queue through HandleEvent, and
 * EndFrame swaps the buffers and sleeps off spare time. HandleEvent acts on the window's own
 * events first, so the engine's screen is up to date before SdlInput converts positions with it,
 * and the listeners come last. WaitForEvents feeds the same path when no frames are drawn.
 */
#include "engine/platform/desktop/Window.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <thread>

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"

namespace engine::desktop {

Window::Window(std::shared_ptr<GlContext> context, WindowConfig config)
    : context_(std::move(context)), config_(std::move(config)) {}

void Window::AddEventListener(std::function<void(const SDL_Event&)> listener) {
    listeners_.push_back(std::move(listener));
}

// Copies the drawable size in pixels, the pixels per point and the fullscreen state to the
// engine's screen, and the display's refresh rate to the pacer. A drawable 1080 wide in a window
// of 540 points gives a scale of 2.
void Window::SyncScreen(Engine& engine) {
    int w = 0, h = 0, pw = 0, ph = 0;
    context_->DrawableSize(w, h);
    context_->WindowSize(pw, ph);
    Screen& s = engine.screen();
    // An empty drawable leaves the last real size in place, so code that divides by it does not
    // meet a zero from here.
    if (w > 0 && h > 0) {
        s.width = w;
        s.height = h;
    }
    s.scale = pw > 0 ? static_cast<float>(w) / static_cast<float>(pw) : 1.0f;
    s.fullscreen = (SDL_GetWindowFlags(context_->window()) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(context_->window());
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0)
        pacer_.SetRate(mode.refresh_rate);
}

void Window::SetFullscreen(Engine& engine, bool fullscreen) {
    SDL_SetWindowFullscreen(context_->window(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SyncScreen(engine);
    engine.screen().fullscreen = fullscreen;
}

void Window::HandleEvent(Engine& engine, const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            engine.Quit();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    SyncScreen(engine);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    engine.SetApplicationPaused(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    engine.SetApplicationPaused(false);
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    engine.Quit();
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN:
            // Key repeats are skipped, or holding the key down would flip the mode back and forth.
            // KMOD_ALT covers both Alt keys.
            if (e.key.repeat == 0 &&
                (e.key.keysym.sym == SDLK_F11 ||
                 (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT) != 0)))
                SetFullscreen(engine, !engine.screen().fullscreen);
            break;
        default:
            break;
    }
    if (SdlInput* input = InputFor(engine)) input->Feed(e);
    // The loop walks the vector in place, so a listener must not add another one while it is being
    // called.
    for (auto& listener : listeners_) listener(e);
}

SdlInput* Window::InputFor(Engine& engine) {
    Input* input = engine.FindModule<Input>();
    // The translator holds a reference to its Input, so it is replaced when the module changes and
    // dropped when there is none. A new one starts without controllers; OpenGameControllers has to
    // be called again for it.
    if (input != inputTarget_) {
        input_ = input != nullptr ? std::make_unique<SdlInput>(engine, *input) : nullptr;
        inputTarget_ = input;
    }
    return input_.get();
}

bool Window::OpenGameControllers(Engine& engine) {
    SdlInput* input = InputFor(engine);
    return input != nullptr && input->OpenGameControllers();
}

void Window::BeginFrame(Engine& engine) {
    if (first_) {
        first_ = false;
        // Done before the first poll, so that even the first events are converted with the real
        // size.
        SyncScreen(engine);
    }
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) HandleEvent(engine, e);
}

void Window::EndFrame(Engine& /*engine*/) {
    context_->Swap();
    // Off-screen frames are for pictures and tests: as fast as they come.
    if (config_.offscreen || !config_.paceBySleeping) return;
    using Clock = std::chrono::steady_clock;
    const auto seconds = [] {
        return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
    };
    const double wait = pacer_.WaitAfterPresent(seconds());
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    // The clock is read again because a sleep can overrun the time asked for.
    pacer_.Began(seconds());
}

void Window::WaitForEvents(Engine& engine, int milliseconds) {
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, milliseconds) == 0) return;
    // The wait has already taken this event off the queue, and the polling below reuses the
    // variable, so it is handled first.
    HandleEvent(engine, e);
    while (SDL_PollEvent(&e) != 0) HandleEvent(engine, e);
}

Window::Placement Window::placement() const {
    Placement p;
    SDL_GetWindowPosition(context_->window(), &p.x, &p.y);
    SDL_GetWindowSize(context_->window(), &p.width, &p.height);
    // SDL's desktop fullscreen flag includes this bit, so the test holds for both kinds of
    // fullscreen.
    p.fullscreen = (SDL_GetWindowFlags(context_->window()) & SDL_WINDOW_FULLSCREEN) != 0;
    return p;
}

}  // namespace engine::desktop
