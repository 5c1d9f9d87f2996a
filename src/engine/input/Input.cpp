#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/log/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

// Stick travel ignored around the centre (worn sticks drift).
constexpr float kStickDeadZone = 0.2f;

Key KeyFromSdl(SDL_Keycode sym) {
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
        case SDLK_F11:
            return Key::F11;
        default:
            return Key::None;
    }
}

SDL_Keycode SdlFromKey(Key key) {
    const int k = static_cast<int>(key);
    if (key >= Key::A && key <= Key::Z) return SDLK_a + (k - static_cast<int>(Key::A));
    if (key >= Key::Alpha0 && key <= Key::Alpha9)
        return SDLK_0 + (k - static_cast<int>(Key::Alpha0));
    switch (key) {
        case Key::Space:
            return SDLK_SPACE;
        case Key::Return:
            return SDLK_RETURN;
        case Key::Escape:
            return SDLK_ESCAPE;
        case Key::Backspace:
            return SDLK_BACKSPACE;
        case Key::Tab:
            return SDLK_TAB;
        case Key::Delete:
            return SDLK_DELETE;
        case Key::LeftArrow:
            return SDLK_LEFT;
        case Key::RightArrow:
            return SDLK_RIGHT;
        case Key::UpArrow:
            return SDLK_UP;
        case Key::DownArrow:
            return SDLK_DOWN;
        case Key::Home:
            return SDLK_HOME;
        case Key::End:
            return SDLK_END;
        case Key::LeftShift:
            return SDLK_LSHIFT;
        case Key::RightShift:
            return SDLK_RSHIFT;
        case Key::LeftControl:
            return SDLK_LCTRL;
        case Key::RightControl:
            return SDLK_RCTRL;
        case Key::LeftAlt:
            return SDLK_LALT;
        case Key::RightAlt:
            return SDLK_RALT;
        case Key::F11:
            return SDLK_F11;
        default:
            return SDLK_UNKNOWN;
    }
}

// Keys that edit text and therefore reach text fields with their auto-repeats.
bool IsEditingKey(Key key) {
    switch (key) {
        case Key::Backspace:
        case Key::Delete:
        case Key::LeftArrow:
        case Key::RightArrow:
        case Key::Home:
        case Key::End:
        case Key::Return:
        case Key::Escape:
            return true;
        default:
            return false;
    }
}

// The same mouse button, key, finger or pad button: events of one input must be applied
// in the order they came.
bool SameInput(const SDL_Event& a, const SDL_Event& b) {
    const auto group = [](Uint32 type) {
        switch (type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                return 1;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                return 2;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                return 3;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                return 4;
            default:
                return 0;
        }
    };
    const int g = group(a.type);
    if (g == 0 || g != group(b.type)) return false;
    switch (g) {
        case 1:
            return a.button.button == b.button.button;
        case 2:
            return a.tfinger.fingerId == b.tfinger.fingerId;
        case 3:
            return KeyFromSdl(a.key.keysym.sym) == KeyFromSdl(b.key.keysym.sym);
        default:
            return a.cbutton.button == b.cbutton.button;
    }
}

float AxisValue(Sint16 raw) { return std::clamp(raw / 32767.0f, -1.0f, 1.0f); }

}  // namespace

struct Input::Controller {
    SDL_GameController* handle = nullptr;
    SDL_JoystickID instance = -1;
    ~Controller() {
        if (handle != nullptr) SDL_GameControllerClose(handle);
    }
};

Input::Input(Engine& engine) : engine_(engine) {}

Input::~Input() {
    controllers_.clear();
    if (controllersOpened_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (textInputActive_ && SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_StopTextInput();
}

// --- Frame ----------------------------------------------------------------------------

void Input::BeginFrame(Engine& engine) {
    pointerHeldBefore_ = GetPointer();
    keyDown_.fill(false);
    keyUp_.fill(false);
    mouseDown_.fill(false);
    mouseUp_.fill(false);
    mouseCanceled_ = false;
    padDown_.fill(false);
    padUp_.fill(false);
    mouseDelta_ = {};
    textEvents_.clear();
    std::erase_if(slots_, [](const TouchSlot& s) {
        return s.touch.phase == TouchPhase::Ended || s.touch.phase == TouchPhase::Canceled;
    });
    for (TouchSlot& s : slots_) {
        s.touch.phase = TouchPhase::Stationary;
        s.touch.deltaPosition = {};
    }
    touches_.clear();
    for (const TouchSlot& s : slots_) touches_.push_back(s.touch);
    pointersDirty_ = true;

    replaying_.swap(deferred_);
    for (const auto& e : replaying_) Feed(*e);
    replaying_.clear();

    const auto& events = script_.events();
    const std::int64_t frame = engine.time().frameCount;
    while (scriptCursor_ < events.size() && events[scriptCursor_].frame < frame) ++scriptCursor_;
    while (scriptCursor_ < events.size() && events[scriptCursor_].frame == frame)
        Apply(events[scriptCursor_++]);
}

void Input::Defer(const SDL_Event& event) {
    deferred_.push_back(std::make_unique<SDL_Event>(event));
}

void Input::Feed(const SDL_Event& event) {
    pointersDirty_ = true;
    // Behind a waiting event of the same input, this one waits too: applied now, it would
    // overtake it (a press, release and press in one frame would end released).
    if (std::any_of(deferred_.begin(), deferred_.end(),
                    [&](const auto& waiting) { return SameInput(*waiting, event); })) {
        Defer(event);
        return;
    }
    switch (event.type) {
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;  // fingers are read as touches
            const Vector2 p = FromWindowPoint(static_cast<float>(event.motion.x),
                                              static_cast<float>(event.motion.y));
            mouseDelta_ += p - mousePosition_;
            mousePosition_ = p;
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            int b = -1;
            if (event.button.button == SDL_BUTTON_LEFT) b = 0;
            if (event.button.button == SDL_BUTTON_RIGHT) b = 1;
            if (event.button.button == SDL_BUTTON_MIDDLE) b = 2;
            if (b < 0) break;
            const std::size_t i = static_cast<std::size_t>(b);
            // A release and a press of one button each get a frame of their own.
            if ((event.type == SDL_MOUSEBUTTONUP && mouseDown_[i]) ||
                (event.type == SDL_MOUSEBUTTONDOWN && mouseUp_[i])) {
                Defer(event);
                break;
            }
            const Vector2 p = FromWindowPoint(static_cast<float>(event.button.x),
                                              static_cast<float>(event.button.y));
            mouseDelta_ += p - mousePosition_;
            mousePosition_ = p;
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                if (!mouseHeld_[i]) mouseDown_[i] = true;
                mouseHeld_[i] = true;
            } else if (mouseHeld_[i]) {
                mouseHeld_[i] = false;
                mouseUp_[i] = true;
            }
            break;
        }
        case SDL_FINGERDOWN: {
            auto same = std::find_if(slots_.begin(), slots_.end(), [&](const TouchSlot& s) {
                return s.sdlFinger == event.tfinger.fingerId;
            });
            if (same != slots_.end()) {
                // Lifted in this frame: the new touch begins in the next one.
                if (same->touch.phase == TouchPhase::Ended ||
                    same->touch.phase == TouchPhase::Canceled)
                    Defer(event);
                break;  // else already down
            }
            int id = 0;
            while (std::any_of(slots_.begin(), slots_.end(),
                               [&](const TouchSlot& s) { return s.touch.fingerId == id; }))
                ++id;
            TouchSlot slot;
            slot.sdlFinger = event.tfinger.fingerId;
            slot.touch = Touch{.fingerId = id,
                               .position = FromTouchPoint(event.tfinger.x, event.tfinger.y),
                               .deltaPosition = {},
                               .phase = TouchPhase::Began};
            slots_.push_back(slot);
            std::sort(slots_.begin(), slots_.end(), [](const TouchSlot& a, const TouchSlot& b) {
                return a.touch.fingerId < b.touch.fingerId;
            });
            break;
        }
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            auto it = std::find_if(slots_.begin(), slots_.end(), [&](const TouchSlot& s) {
                return s.sdlFinger == event.tfinger.fingerId;
            });
            if (it == slots_.end()) break;
            Touch& t = it->touch;
            if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) break;
            if (event.type == SDL_FINGERUP && t.phase == TouchPhase::Began) {
                Defer(event);
                break;
            }
            const Vector2 p = FromTouchPoint(event.tfinger.x, event.tfinger.y);
            t.deltaPosition += p - t.position;
            t.position = p;
            if (event.type == SDL_FINGERUP)
                t.phase = TouchPhase::Ended;
            else if (t.phase != TouchPhase::Began && t.deltaPosition.sqrMagnitude() > 0)
                t.phase = TouchPhase::Moved;
            break;
        }
        case SDL_KEYDOWN: {
            const Key key = KeyFromSdl(event.key.keysym.sym);
            if (key != Key::None) PressKey(key, event.key.repeat != 0);
            break;
        }
        case SDL_KEYUP: {
            const Key key = KeyFromSdl(event.key.keysym.sym);
            if (key == Key::None) break;
            if (keyDown_[Index(key)]) {
                Defer(event);
                break;
            }
            ReleaseKey(key);
            break;
        }
        case SDL_TEXTINPUT: {
            const std::string text = Utf8::Sanitize(std::string_view(
                event.text.text, strnlen(event.text.text, sizeof event.text.text)));
            if (text.empty()) break;
            if (!textEvents_.empty() && textEvents_.back().kind == TextInputEvent::Kind::Text)
                textEvents_.back().text += text;
            else
                textEvents_.push_back({TextInputEvent::Kind::Text, text, Key::None});
            break;
        }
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
            c->instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
            controllers_.push_back(std::move(c));
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED:
            std::erase_if(controllers_,
                          [&](const auto& c) { return c->instance == event.cdevice.which; });
            stickRaw_ = {};
            for (std::size_t b = 0; b < padHeld_.size(); ++b)
                SetButton(static_cast<GamepadButton>(b), false);
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                stickRaw_.x = AxisValue(event.caxis.value);
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                stickRaw_.y = -AxisValue(event.caxis.value);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            if (event.cbutton.button >= static_cast<Uint8>(GamepadButton::Count)) break;
            const auto b = static_cast<GamepadButton>(event.cbutton.button);
            if (event.type == SDL_CONTROLLERBUTTONUP && padDown_[Index(b)]) {
                Defer(event);
                break;
            }
            SetButton(b, event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            ReleaseAll();
            break;
        default:
            break;
    }
    touches_.clear();
    for (const TouchSlot& s : slots_) touches_.push_back(s.touch);
    if (GetPointer()) lastPointerPosition_ = pointerPosition();
}

void Input::PressKey(Key key, bool repeat) {
    const std::size_t i = Index(key);
    const bool fresh = !keyHeld_[i];
    if (fresh) keyDown_[i] = true;  // a repeat of a press missed while unfocused counts too
    keyHeld_[i] = true;
    if (IsEditingKey(key) && (fresh || repeat))
        textEvents_.push_back({TextInputEvent::Kind::Key, {}, key});
}

void Input::ReleaseKey(Key key) {
    const std::size_t i = Index(key);
    if (!keyHeld_[i]) return;
    keyHeld_[i] = false;
    keyUp_[i] = true;
}

void Input::SetButton(GamepadButton b, bool pressed) {
    const std::size_t i = Index(b);
    if (pressed && !padHeld_[i]) padDown_[i] = true;
    if (!pressed && padHeld_[i]) padUp_[i] = true;
    padHeld_[i] = pressed;
}

void Input::ReleaseAll() {
    // Presses that never see their release (focus moved away) would otherwise stick.
    deferred_.clear();
    for (std::size_t k = 0; k < keyHeld_.size(); ++k) ReleaseKey(static_cast<Key>(k));
    if (mouseHeld_[0]) mouseCanceled_ = true;
    for (std::size_t b = 0; b < mouseHeld_.size(); ++b)
        if (mouseHeld_[b]) mouseHeld_[b] = false, mouseUp_[b] = true;
    for (std::size_t b = 0; b < padHeld_.size(); ++b)
        SetButton(static_cast<GamepadButton>(b), false);
    for (TouchSlot& s : slots_)
        if (s.touch.phase != TouchPhase::Ended) s.touch.phase = TouchPhase::Canceled;
}

bool Input::OpenGameControllers() {
    if (controllersOpened_) return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Debug::LogWarning(std::string("game controllers are off: ") + SDL_GetError());
        return false;
    }
    // Pads already plugged in arrive as device-added events through the window.
    controllersOpened_ = true;
    return true;
}

// --- Scripts --------------------------------------------------------------------------

void Input::SetScript(InputScript script) {
    script_ = std::move(script);
    scriptCursor_ = 0;
}

bool Input::LoadScript(const std::string& path) {
    std::string error;
    auto script = InputScript::Load(path, error);
    if (!script) {
        Debug::LogError("input script not loaded: " + error);
        return false;
    }
    SetScript(std::move(*script));
    return true;
}

void Input::Apply(const ScriptedInput& s) {
    const Screen& screen = engine_.screen();
    const float scale = screen.scale > 0 ? screen.scale : 1.0f;
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    using K = ScriptedInput::Kind;
    switch (s.kind) {
        case K::PointerDown:
        case K::PointerUp:
        case K::PointerMove: {
            const int x = static_cast<int>(std::lround(s.value.x / scale));
            const int y = static_cast<int>(
                std::lround((static_cast<float>(screen.height) - s.value.y) / scale));
            if (s.kind == K::PointerMove) {
                e.type = SDL_MOUSEMOTION;
                e.motion.x = x, e.motion.y = y;
            } else {
                e.type = s.kind == K::PointerDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
                e.button.button = SDL_BUTTON_LEFT;
                e.button.x = x, e.button.y = y;
            }
            break;
        }
        case K::TouchDown:
        case K::TouchMove:
        case K::TouchUp:
            e.type = s.kind == K::TouchDown   ? SDL_FINGERDOWN
                     : s.kind == K::TouchMove ? SDL_FINGERMOTION
                                              : SDL_FINGERUP;
            e.tfinger.fingerId = s.id;
            e.tfinger.x = screen.width > 0 ? s.value.x / static_cast<float>(screen.width) : 0;
            e.tfinger.y =
                screen.height > 0 ? 1.0f - s.value.y / static_cast<float>(screen.height) : 0;
            break;
        case K::KeyDown:
        case K::KeyUp:
            e.type = s.kind == K::KeyDown ? SDL_KEYDOWN : SDL_KEYUP;
            e.key.keysym.sym = SdlFromKey(s.key);
            break;
        case K::Text: {
            // SDL delivers at most 31 bytes per event; split at code point boundaries.
            std::string_view rest = s.text;
            while (!rest.empty()) {
                std::size_t n = 0;
                while (n < rest.size()) {
                    const std::size_t next = Utf8::NextBoundary(rest, n);
                    if (next > sizeof e.text.text - 1) break;
                    n = next;
                }
                SDL_Event t;
                std::memset(&t, 0, sizeof t);
                t.type = SDL_TEXTINPUT;
                std::memcpy(t.text.text, rest.data(), n);
                Feed(t);
                rest.remove_prefix(n);
            }
            return;
        }
        case K::Stick:
            e.type = SDL_CONTROLLERAXISMOTION;
            e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
            e.caxis.value = static_cast<Sint16>(std::lround(s.value.x * 32767));
            Feed(e);
            e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
            e.caxis.value = static_cast<Sint16>(std::lround(-s.value.y * 32767));
            break;
        case K::ButtonDown:
        case K::ButtonUp:
            e.type = s.kind == K::ButtonDown ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
            e.cbutton.button = static_cast<Uint8>(s.button);
            break;
        case K::Pause:
        case K::Resume:
            engine_.SetApplicationPaused(s.kind == K::Pause);
            return;
    }
    Feed(e);
}

// --- Queries --------------------------------------------------------------------------

Vector2 Input::FromWindowPoint(float x, float y) const {
    const Screen& screen = engine_.screen();
    const float scale = screen.scale > 0 ? screen.scale : 1.0f;
    return {x * scale, static_cast<float>(screen.height) - y * scale};
}

Vector2 Input::FromTouchPoint(float x, float y) const {
    const Screen& screen = engine_.screen();
    return {x * static_cast<float>(screen.width), (1.0f - y) * static_cast<float>(screen.height)};
}

bool Input::RealPointerHeld() const {
    if (mouseHeld_[0]) return true;
    return std::any_of(slots_.begin(), slots_.end(), [](const TouchSlot& s) {
        return s.touch.phase != TouchPhase::Ended && s.touch.phase != TouchPhase::Canceled;
    });
}

bool Input::GetPointer() const { return RealPointerHeld() || steeringActive(); }
bool Input::GetPointerDown() const { return GetPointer() && !pointerHeldBefore_; }
bool Input::GetPointerUp() const { return !GetPointer() && pointerHeldBefore_; }

Vector2 Input::pointerPosition() const {
    if (mouseHeld_[0] || mouseUp_[0]) return mousePosition_;
    if (!touches_.empty()) return touches_.front().position;
    if (steeringActive()) return lastPointerPosition_;
    return mousePosition_;
}

bool Input::GetMouseButtonDown(int button) const {
    return button >= 0 && button < 3 && mouseDown_[static_cast<std::size_t>(button)];
}
bool Input::GetMouseButton(int button) const {
    return button >= 0 && button < 3 && mouseHeld_[static_cast<std::size_t>(button)];
}
bool Input::GetMouseButtonUp(int button) const {
    return button >= 0 && button < 3 && mouseUp_[static_cast<std::size_t>(button)];
}

std::span<const PointerState> Input::pointers() const {
    if (pointersDirty_) {
        pointers_.clear();
        pointers_.push_back({.id = kMousePointerId,
                             .position = mousePosition_,
                             .delta = mouseDelta_,
                             .down = mouseDown_[0],
                             .held = mouseHeld_[0],
                             .up = mouseUp_[0],
                             .canceled = mouseCanceled_});
        for (const Touch& t : touches_) {
            const bool over = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
            pointers_.push_back({.id = t.fingerId,
                                 .position = t.position,
                                 .delta = t.deltaPosition,
                                 .down = t.phase == TouchPhase::Began,
                                 .held = !over,
                                 .up = over,
                                 .canceled = t.phase == TouchPhase::Canceled});
        }
        pointersDirty_ = false;
    }
    return pointers_;
}

Vector2 Input::gamepadStick() const {
    const float m = stickRaw_.magnitude();
    if (m <= kStickDeadZone) return {};
    // Rescale so that the edge of the dead zone is 0 and full travel is 1.
    const float scaled = std::min(1.0f, (m - kStickDeadZone) / (1.0f - kStickDeadZone));
    return stickRaw_ * (scaled / m);
}

Vector2 Input::steering() const {
    auto held = [&](Key a, Key b, GamepadButton pad) {
        return GetKey(a) || GetKey(b) || GetButton(pad);
    };
    const float h = (held(Key::D, Key::RightArrow, GamepadButton::DPadRight) ? 1.0f : 0.0f) -
                    (held(Key::A, Key::LeftArrow, GamepadButton::DPadLeft) ? 1.0f : 0.0f);
    const float v = (held(Key::W, Key::UpArrow, GamepadButton::DPadUp) ? 1.0f : 0.0f) -
                    (held(Key::S, Key::DownArrow, GamepadButton::DPadDown) ? 1.0f : 0.0f);
    if (h != 0 || v != 0) return Vector2{h, v}.normalized();
    return gamepadStick();
}

float Input::GetAxis(std::string_view axis) const {
    if (axis == "Horizontal") return steering().x;
    if (axis == "Vertical") return steering().y;
    return 0;
}

void Input::SetTextInputActive(bool active) {
    if (active == textInputActive_) return;
    textInputActive_ = active;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;  // headless: there is no keyboard to show
    if (active)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

}  // namespace engine
