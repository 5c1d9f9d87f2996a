/*
 * Feeds made-up SDL events to the desktop window module and checks what they do to the engine:
 * pausing, resuming, quitting, switching fullscreen and passing keys to Input. Most tests call
 * HandleEvent directly, while one goes through SDL's real queue to exercise WaitForEvents. A probe
 * component in the scene records each pause callback, so tests can tell a single change of state
 * from repeated ones.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/platform/desktop/Window.h"
#include "engine/runtime/Engine.h"
#include "support/GraphicsDrivers.h"

namespace {

class PauseProbe : public engine::Component {
public:
    // Points at the fixture's list and must be set before a pause can arrive, since the callback
    // writes through it unchecked.
    std::vector<bool>* pauses = nullptr;

protected:
    void OnApplicationPause(bool paused) override { pauses->push_back(paused); }
};

// The window module's own handling of SDL events, fed synthetically to an offscreen window.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        context = engine::desktop::GlContext::Create(
            {.width = 120, .height = 200, .offscreen = true}, error);
        // Skipping here leaves `input` and `window` null, but the test body does not run; TearDown
        // still does, so it touches nothing but the engine.
        if (!context) GTEST_SKIP() << "no offscreen window: " << error;
        testing_support::PinGraphicsDrivers();
        // The engine takes ownership of both modules; the fixture keeps plain pointers that are
        // good only until the engine lets them go.
        input = &engine.AddModule(std::make_unique<engine::Input>(engine));
        window = &engine.AddModule(
            std::make_unique<engine::desktop::Window>(context, engine::desktop::WindowConfig{}));
        engine.scenes().CreateScene("w");
        engine.activeScene().CreateGameObject("probe").AddComponent<PauseProbe>().pauses = &pauses;
    }
    void TearDown() override { engine.Shutdown(); }

    // The zeroed event carries window ID 0, which is enough for a direct HandleEvent call but not
    // for one sent through the queue.
    static SDL_Event WindowEvent(Uint8 id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = id;
        return e;
    }
    static SDL_Event KeyDown(SDL_Keycode sym, SDL_Scancode code, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.keysym.scancode = code;
        e.key.keysym.mod = mod;
        return e;
    }

    // Declared before `engine` and therefore destroyed after it, so the probe's pointer holds
    // until the engine is gone.
    std::vector<bool> pauses;
    engine::Engine engine{engine::EngineConfig{.headless = true}};
    std::shared_ptr<engine::desktop::GlContext> context;
    engine::Input* input = nullptr;
    engine::desktop::Window* window = nullptr;
};

TEST_F(WindowTest, FocusAndMinimisePauseOnceAndComingBackResumes) {
    engine.Frame();
    window->HandleEvent(engine, WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    // Minimising a window can report both events, so the second must find the engine already
    // paused and send no further callback.
    window->HandleEvent(engine, WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(engine.applicationPaused());
    window->HandleEvent(engine, WindowEvent(SDL_WINDOWEVENT_RESTORED));
    window->HandleEvent(engine, WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_FALSE(engine.applicationPaused());
    // Four events, two callbacks: one pause for the first pair and one resume for the second.
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

TEST_F(WindowTest, APausedLoopWaitsForEventsAndHandlesTheOneThatResumes) {
    engine.Frame();
    window->HandleEvent(engine, WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    ASSERT_TRUE(engine.applicationPaused());
    // Kept to show later that waiting handles events without running a frame.
    const long long frames = engine.time().frameCount;
    window->WaitForEvents(engine, 1);  // nothing came: still paused, no frame ran
    EXPECT_TRUE(engine.applicationPaused());
    SDL_Event back = WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    // A queued event must name the real window, so the ID is filled in from the context.
    back.window.windowID = SDL_GetWindowID(context->window());
    // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
    // number on error.
    ASSERT_EQ(SDL_PushEvent(&back), 1);
    // The event is already queued, so the long timeout is just an upper bound and is not normally
    // spent.
    window->WaitForEvents(engine, 1000);
    EXPECT_FALSE(engine.applicationPaused());
    EXPECT_EQ(engine.time().frameCount, frames);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    const auto placement = window->placement();
    EXPECT_EQ(placement.width, 120);
    EXPECT_EQ(placement.height, 200);
    EXPECT_FALSE(placement.fullscreen);
}

TEST_F(WindowTest, ClosingQuitsAndTheFirstFrameTakesTheDrawableSize) {
    engine.Frame();
    // The size comes from the 120 by 200 context made in SetUp, as the WindowConfig is left at its
    // defaults.
    EXPECT_EQ(engine.screen().width, 120);
    EXPECT_EQ(engine.screen().height, 200);
    // Checked before the close event, so the request seen afterwards can come from nothing else.
    EXPECT_FALSE(engine.quitRequested());
    window->HandleEvent(engine, WindowEvent(SDL_WINDOWEVENT_CLOSE));
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(WindowTest, F11AndAltEnterToggleFullscreenAndKeysStillReachInput) {
    window->HandleEvent(engine, KeyDown(SDLK_F11, SDL_SCANCODE_F11));
    EXPECT_TRUE(engine.screen().fullscreen);
    // The same toggle by another key: F11 switched fullscreen on, so Alt with Enter switches it
    // off.
    window->HandleEvent(engine, KeyDown(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT));
    EXPECT_FALSE(engine.screen().fullscreen);
    window->HandleEvent(engine, KeyDown(SDLK_RETURN, SDL_SCANCODE_RETURN));
    EXPECT_FALSE(engine.screen().fullscreen) << "Enter alone is an ordinary key";
    // No frame has run since the event, so the key must be visible in Input as soon as HandleEvent
    // returns.
    EXPECT_TRUE(input->GetKeyDown(engine::Key::Return));
}

}  // namespace
