#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/GamepadButton.h"
#include "engine/input/InputScript.h"
#include "engine/input/Key.h"
#include "engine/input/PointerPhase.h"
#include "engine/input/PointerState.h"
#include "engine/input/SteeringBindings.h"
#include "engine/input/TextInputEvent.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/EngineModule.h"

namespace engine {

class Engine;
class InputRecorder;

// This frame's player input: pointer (mouse and touch alike), touches with phases, keys,
// the back key, a game controller and typed text. The platform layer reports what happened
// through the Add...Event entry points (the desktop one translates SDL events; scripts and
// tests call them directly); BeginFrame (added before the platform's module) clears last
// frame's edges and replays scripted events. Positions are screen pixels with the origin at
// the bottom left, like the UI. A press and release inside one frame is spread over two
// frames, so every press is seen held for at least one frame.
class Input : public EngineModule {
public:
    // Pointer id of the mouse in PointerState.
    static constexpr int kMousePointerId = -1;

    // Reads the frame count of `engine` to replay scripts.
    explicit Input(Engine& engine);
    ~Input() override;

    // Clears the previous frame's edges and applies this frame's scripted events.
    void BeginFrame(Engine& engine) override;
    // Hands the frame's input to the recorder, if there is one.
    void EndFrame(Engine& engine) override;

    // --- Platform entry points (positions in screen pixels, origin bottom-left) ---
    // A key went down (`repeat` for a held key's auto-repeat) or up.
    void AddKeyEvent(Key key, bool down, bool repeat = false);
    // A pointer event. `pointerId` kMousePointerId is the mouse, whose `button` (0 left,
    // 1 right, 2 middle) went down or up, or which moved; any other id is a finger, a number
    // the platform keeps for it from Down to Up or Cancel.
    void AddPointerEvent(std::int64_t pointerId, PointerPhase phase, Vector2 position,
                         int button = 0);
    // Typed text (UTF-8; invalid bytes are dropped).
    void AddTextEvent(std::string_view utf8);
    // A game controller button went down or up.
    void AddPadButtonEvent(GamepadButton button, bool down);
    // Where the left stick is now, -1..1 per axis with y up, before the dead zone.
    void AddStickEvent(Vector2 stick);
    // The application lost the focus: every press ends (keys and buttons up, fingers
    // cancelled) so that none sticks.
    void AddFocusLostEvent();
    // Called with true when a field asks for text input and false when it is done, so the
    // platform can show its keyboard or IME; optional.
    void SetTextInputHandler(std::function<void(bool active)> handler);

    // Uses a parsed script for the coming frames (frame numbers are Time::frameCount).
    void SetScript(InputScript script);
    // Loads a script file; on error logs it and returns false, keeping no events.
    bool LoadScript(const std::string& path);
    // Records every event from now on, scripted ones included, as the frame they arrive in
    // (right and middle mouse buttons are left out: scripts have none).
    void SetRecorder(std::unique_ptr<InputRecorder> recorder);
    // Ends the recording and hands its recorder back, to finish its file.
    std::unique_ptr<InputRecorder> TakeRecorder();

    // --- Pointer: mouse button, first touch, or steering keys/stick ---
    // Pressed this frame.
    bool GetPointerDown() const;
    // Pressed now.
    bool GetPointer() const;
    // Released this frame.
    bool GetPointerUp() const;
    // Where the pointer is (the mouse, or the first finger while one is down).
    Vector2 pointerPosition() const;

    // --- Mouse (button 0 left, 1 right, 2 middle) ---
    bool GetMouseButtonDown(int button) const;
    // Held now.
    bool GetMouseButton(int button) const;
    // Released this frame.
    bool GetMouseButtonUp(int button) const;
    // Last mouse position in pixels (origin bottom-left).
    Vector2 mousePosition() const { return mousePosition_; }

    // --- Touches ---
    // Fingers this frame, including those that ended or were cancelled in it.
    std::span<const Touch> touches() const { return touches_; }
    // Number of fingers this frame.
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // Real pointers (mouse and fingers) for the UI event system.
    std::span<const PointerState> pointers() const;

    // --- Keys ---
    bool GetKeyDown(Key key) const { return keyDown_[Index(key)]; }
    // Held now.
    bool GetKey(Key key) const { return keyHeld_[Index(key)]; }
    // Released this frame.
    bool GetKeyUp(Key key) const { return keyUp_[Index(key)]; }
    // The back key (Escape, or the phone's back button) went down this frame. A frame that
    // began with a text field being edited reports none: there the key cancels the edit
    // and means nothing else, whichever order its readers update in.
    // The gamepad's B is the back key too.
    bool GetBackKeyDown() const {
        return !editingAtFrameStart_ &&
               (GetKeyDown(Key::Escape) || GetButtonDown(GamepadButton::B));
    }
    // Typing this frame, in order (text and editing keys with repeats).
    std::span<const TextInputEvent> textEvents() const { return textEvents_; }
    // Asks the platform for text input (on-screen keyboard, IME) while a field is edited.
    void SetTextInputActive(bool active);
    // True while a field asked for text input.
    bool textInputActive() const { return textInputActive_; }
    // True when a field is being edited or was at the start of this frame: this frame's keys
    // are its own (the Return that ends an edit presses nothing else).
    bool textEditingThisFrame() const { return editingAtFrameStart_ || textInputActive_; }

    // --- Game controller (all connected controllers merged) ---
    bool GetButtonDown(GamepadButton b) const { return padDown_[Index(b)]; }
    // Held now.
    bool GetButton(GamepadButton b) const { return padHeld_[Index(b)]; }
    // Released this frame.
    bool GetButtonUp(GamepadButton b) const { return padUp_[Index(b)]; }
    // Left stick after the dead zone, -1..1 per axis, y up.
    Vector2 gamepadStick() const;

    // --- Steering: the two axes the game binds, length at most 1 ---
    // Sets the keys, pad buttons and stick axes of the steering axes.
    void SetSteering(SteeringBindings bindings);
    // The steering vector: held keys and buttons give a unit direction; without them, the
    // stick after its dead zone.
    Vector2 steering() const;
    // True while steering input is held (it counts as a held pointer).
    bool steeringActive() const { return steering().sqrMagnitude() > 0; }
    // The named steering axis (its x or y); 0 for other names.
    float GetAxis(std::string_view axis) const;

private:
    // One platform event, kept whole so it can wait for the next frame.
    struct Event {
        enum class Type : std::uint8_t { Pointer, Key, PadButton };
        Type type = Type::Pointer;
        std::int64_t id = 0;
        PointerPhase phase = PointerPhase::Move;
        int button = 0;
        Key key = Key::None;
        GamepadButton pad = GamepadButton::A;
        bool down = false;
        bool repeat = false;
        Vector2 position{};
    };
    struct TouchSlot {
        std::int64_t platformId = 0;
        Touch touch;
    };

    template <class E>
    static std::size_t Index(E e) {
        return static_cast<std::size_t>(e);
    }
    // Applies an event now, or lets it wait for the next frame when an event of the same
    // input already waits or it would undo a press or release of this frame.
    void Add(const Event& event);
    void ApplyMouse(const Event& event);
    void ApplyTouch(const Event& event);
    void Apply(const ScriptedInput& scripted);
    void PressKey(Key key, bool repeat);
    void ReleaseKey(Key key);
    void SetButton(GamepadButton b, bool pressed);
    // Ends every press (focus lost): keys and buttons up, fingers cancelled.
    void ReleaseAll();
    bool RealPointerHeld() const;
    void AfterEvent();
    // -1 or +1 while a key or button of that direction is held, else 0 (both cancel).
    float HeldDirection(const AxisBinding& axis) const;
    void Record(ScriptedInput event);
    // The script's finger number of a platform's touch id (the lowest free one at Down).
    int RecordedFinger(std::int64_t pointerId, PointerPhase phase);

    Engine& engine_;
    std::array<bool, static_cast<std::size_t>(Key::Count)> keyHeld_{}, keyDown_{}, keyUp_{};
    std::array<bool, 3> mouseHeld_{}, mouseDown_{}, mouseUp_{};
    bool mouseCanceled_ = false;  // the left button was let go by a focus loss this frame
    Vector2 mousePosition_;
    Vector2 mouseDelta_;
    std::vector<TouchSlot> slots_;
    std::vector<Touch> touches_;
    mutable std::vector<PointerState> pointers_;
    mutable bool pointersDirty_ = true;
    std::vector<TextInputEvent> textEvents_;
    std::array<bool, static_cast<std::size_t>(GamepadButton::Count)> padHeld_{}, padDown_{},
        padUp_{};
    Vector2 stickRaw_;
    SteeringBindings steering_;
    bool pointerHeldBefore_ = false;  // GetPointer() at the end of the previous frame
    Vector2 lastPointerPosition_;
    std::vector<Event> deferred_;
    std::vector<Event> replaying_;
    InputScript script_;
    std::size_t scriptCursor_ = 0;
    bool textInputActive_ = false;
    bool editingAtFrameStart_ = false;  // textInputActive_ when this frame's input began
    std::function<void(bool)> textInputHandler_;
    std::unique_ptr<InputRecorder> recorder_;
    std::vector<std::int64_t> recordedFingers_;  // platform id by script finger number
    bool recordedPaused_ = false;
};

}  // namespace engine
