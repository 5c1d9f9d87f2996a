#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/input/Key.h"
#include "engine/math/Vector2.h"

union SDL_Event;

namespace engine {
class Engine;
class Input;
}  // namespace engine

namespace engine::desktop {

// Translates SDL events into Input's platform entry points: window points and normalised
// touch points become bottom-left pixels of engine.screen(), SDL key codes become Keys, the
// two stick axes become one stick position, and focus loss or going to the background ends
// every press. It also opens game controllers as they connect and turns SDL's text input on
// while a field asks for it.
class SdlInput {
public:
    // Feeds `input`; reads the screen of `engine` for each event.
    SdlInput(Engine& engine, Input& input);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Takes one SDL event; events that are not input are ignored.
    void Feed(const SDL_Event& event);
    // Starts SDL's game-controller support so that pads connect (windowed runs). False, with
    // a warning logged, when SDL refuses.
    bool OpenGameControllers();

    // The engine's key for an SDL key code (Key::None for keys the engine does not know).
    static Key KeyFromSdl(std::int32_t keycode);

private:
    struct Controller;

    // Pixels (bottom-left) of an SDL window point (top-left).
    Vector2 FromWindowPoint(float x, float y) const;
    // Pixels (bottom-left) of an SDL normalised touch point.
    Vector2 FromTouchPoint(float x, float y) const;

    Engine& engine_;
    Input& input_;
    Vector2 stick_;
    std::vector<std::unique_ptr<Controller>> controllers_;
    bool controllersOpened_ = false;  // this object started SDL's controller subsystem
};

}  // namespace engine::desktop
