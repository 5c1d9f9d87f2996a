/*
 * Turns SDL events into calls on the engine's Input. Feed is the way in for pointer, touch, key,
 * text, controller and focus events: small helpers map button numbers, key codes and axis values,
 * and two converters bring positions to pixels with the origin at the bottom left, using the
 * engine's screen as it is at that moment. Controllers stay off until OpenGameControllers starts
 * SDL's subsystem; after that, pads come and go through Feed, and their handles are kept until
 * they are unplugged or the object is destroyed.
 */
#include "engine/platform/desktop/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/runtime/Engine.h"

namespace engine::desktop {

namespace {

// Maps SDL's signed 16-bit axis to -1..1. The raw range is lopsided: 32767 gives exactly 1, while
// -32768 gives about -1.00003, which the clamp brings back to -1.
float AxisValue(Sint16 raw) { return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f); }

// SDL numbers the buttons left 1, middle 2, right 3, so subtracting one would swap the right and
// middle numbers used here. Other buttons give -1, which Feed drops.
int MouseButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

}  // namespace

// Owns one open pad: destroying it closes the handle, so erasing an entry of controllers_ is
// enough to let a pad go. Keep it behind its unique_ptr, since a copy would close the same handle
// twice.
struct SdlInput::Controller {
    SDL_GameController* handle = nullptr;
    SDL_JoystickID instance = -1;
    ~Controller() {
        if (handle != nullptr) SDL_GameControllerClose(handle);
    }
};

SdlInput::SdlInput(Engine& engine, Input& input) : engine_(engine), input_(input) {
    // The handler captures nothing, so it stays valid even if Input calls it after this object is
    // gone.
    input_.SetTextInputHandler([](bool active) {
        if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;  // headless: there is no keyboard to show
        if (active)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    });
}

SdlInput::~SdlInput() {
    // The handles have to be closed while the controller subsystem still runs; left to member
    // destruction, they would be closed after the quit below.
    controllers_.clear();
    if (controllersOpened_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlInput::OpenGameControllers() {
    // SDL counts subsystem starts, so a repeated call must not start it again: the destructor
    // quits once.
    if (controllersOpened_) return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Debug::LogWarning(std::string("game controllers are off: ") + SDL_GetError());
        return false;
    }
    // Pads already plugged in arrive as device-added events through the window.
    controllersOpened_ = true;
    return true;
}

Key SdlInput::KeyFromSdl(std::int32_t sym) {
    // The offset within a run carries over: SDLK_c is SDLK_a + 2 and becomes Key::A + 2. This
    // needs A to Z, and Alpha0 to Alpha9 below, to stay unbroken and in order in Key.
    if (sym >= SDLK_a && sym <= SDLK_z)
        return static_cast<Key>(static_cast<int>(Key::A) + (sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Alpha0) + (sym - SDLK_0));
    switch (sym) {
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_ESCAPE:
        // Android's back button arrives as this code and acts as Escape.
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_LEFT:
            return Key::LeftArrow;
        case SDLK_RIGHT:
            return Key::RightArrow;
        case SDLK_UP:
            return Key::UpArrow;
        case SDLK_DOWN:
            return Key::DownArrow;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_RSHIFT:
            return Key::RightShift;
        case SDLK_LCTRL:
            return Key::LeftControl;
        case SDLK_RCTRL:
            return Key::RightControl;
        case SDLK_LALT:
            return Key::LeftAlt;
        case SDLK_RALT:
            return Key::RightAlt;
        case SDLK_F3:
            return Key::F3;
        case SDLK_F11:
            return Key::F11;
        case SDLK_F12:
            return Key::F12;
        default:
            return Key::None;
    }
}

void SdlInput::Feed(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;  // fingers are read as touches
            input_.AddPointerEvent(Input::kMousePointerId, PointerPhase::Move,
                                   FromWindowPoint(static_cast<float>(event.motion.x),
                                                   static_cast<float>(event.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL also makes mouse events out of touches; let through, one tap would count twice,
            // as a mouse press and as a finger.
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            const int button = MouseButton(event.button.button);
            if (button < 0) break;
            input_.AddPointerEvent(
                Input::kMousePointerId,
                event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                FromWindowPoint(static_cast<float>(event.button.x),
                                static_cast<float>(event.button.y)),
                button);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const PointerPhase phase = event.type == SDL_FINGERDOWN ? PointerPhase::Down
                                       : event.type == SDL_FINGERUP ? PointerPhase::Up
                                                                    : PointerPhase::Move;
            // The finger id serves as the pointer id, which keeps several fingers apart.
            input_.AddPointerEvent(event.tfinger.fingerId, phase,
                                   FromTouchPoint(event.tfinger.x, event.tfinger.y));
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            input_.AddKeyEvent(KeyFromSdl(event.key.keysym.sym), event.type == SDL_KEYDOWN,
                               event.key.repeat != 0);
            break;
        case SDL_TEXTINPUT:
            // The text sits in a fixed array inside the event; strnlen keeps the view within it
            // even if no terminator is found.
            input_.AddTextEvent(std::string_view(event.text.text,
                                                 strnlen(event.text.text, sizeof event.text.text)));
            break;
        case SDL_CONTROLLERDEVICEADDED: {
            if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) break;
            SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which);
            if (pad == nullptr) {
                Debug::LogWarning(std::string("game controller could not be opened: ") +
                                  SDL_GetError());
                break;
            }
            auto c = std::make_unique<Controller>();
            c->handle = pad;
            // The added event names the pad by device index, the removed event by instance id, so
            // the id is looked up now and stored for the match on removal.
            c->instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
            controllers_.push_back(std::move(c));
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED:
            std::erase_if(controllers_,
                          [&](const auto& c) { return c->instance == event.cdevice.which; });
            // A pad that goes away lets go of everything it held.
            stick_ = {};
            input_.AddStickEvent(stick_);
            // No record of held buttons is kept here, so a release goes out for each button,
            // pressed or not.
            for (int b = 0; b < static_cast<int>(GamepadButton::Count); ++b)
                input_.AddPadButtonEvent(static_cast<GamepadButton>(b), false);
            break;
        case SDL_CONTROLLERAXISMOTION:
            // An axis event carries a single axis, so stick_ remembers the other one and Input
            // gets both together. SDL's y grows downward, hence the minus: a stick pushed fully up
            // reads -32768 and becomes y = 1.
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                stick_.x = AxisValue(event.caxis.value);
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                stick_.y = -AxisValue(event.caxis.value);
            input_.AddStickEvent(stick_);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // SDL's game-controller button order is GamepadButton's.
            if (event.cbutton.button >= static_cast<Uint8>(GamepadButton::Count)) break;
            input_.AddPadButtonEvent(static_cast<GamepadButton>(event.cbutton.button),
                                     event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_WINDOWEVENT:
            // Keys and buttons let go while another window has the focus may never be reported
            // here, so the presses are ended now.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input_.AddFocusLostEvent();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            input_.AddFocusLostEvent();
            break;
        default:
            break;
    }
}

// Scales points to pixels, then flips y. With a scale of 2 and a screen 1920 pixels high, the
// point (100, 200) becomes (200, 1520). A scale of zero counts as 1.
Vector2 SdlInput::FromWindowPoint(float x, float y) const {
    const Screen& screen = engine_.screen();
    const float scale = screen.scale > 0 ? screen.scale : 1.0f;
    return {x * scale, static_cast<float>(screen.height) - y * scale};
}

Vector2 SdlInput::FromTouchPoint(float x, float y) const {
    const Screen& screen = engine_.screen();
    return {x * static_cast<float>(screen.width), (1.0f - y) * static_cast<float>(screen.height)};
}

}  // namespace engine::desktop
