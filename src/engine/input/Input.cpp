/*
 * Turns the platform's key, pointer, pad, stick and text reports into per-frame state: what is
 * held, and what went down or up in this frame. The Add...Event methods check an event and hand it
 * to the recorder if one is set; key, pointer and pad events then pass through Add, which applies
 * them or parks them in deferred_ for a later frame. BeginFrame has to run before the frame's
 * events: it clears the edges, replays deferred_, then feeds due script events through the same
 * entry points. EndFrame closes the frame for the recorder. Pointer and steering queries are
 * computed from the held state when asked.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/input/InputRecorder.h"
#include "engine/log/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

// Stick travel ignored around the centre (worn sticks drift).
constexpr float kStickDeadZone = 0.2f;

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

bool IsMouse(std::int64_t id) { return id == Input::kMousePointerId; }

// The frame number is left unset here; Record stamps it.
ScriptedInput Recorded(ScriptedInput::Kind kind) {
    ScriptedInput event;
    event.kind = kind;
    return event;
}

}  // namespace

Input::Input(Engine& engine) : engine_(engine) {}

Input::~Input() {
    // Without this the platform would still believe a field wants text after the input is gone.
    if (textInputActive_ && textInputHandler_) textInputHandler_(false);
}

// --- Frame ----------------------------------------------------------------------------

void Input::BeginFrame(Engine& engine) {
    // Has to come first: the lines below change touches and replay events, and GetPointerDown and
    // GetPointerUp compare against the state the last frame ended with.
    pointerHeldBefore_ = GetPointer();
    editingAtFrameStart_ = textInputActive_;
    keyDown_.fill(false);
    keyUp_.fill(false);
    mouseDown_.fill(false);
    mouseUp_.fill(false);
    mouseCanceled_ = false;
    padDown_.fill(false);
    padUp_.fill(false);
    mouseDelta_ = {};
    textEvents_.clear();
    // Ended and cancelled touches stay for the rest of the frame they ended in so that readers can
    // see them; here their slots and finger ids become free again.
    std::erase_if(slots_, [](const TouchSlot& s) {
        return s.touch.phase == TouchPhase::Ended || s.touch.phase == TouchPhase::Canceled;
    });
    // A finger that reports nothing in this frame stays Stationary; ApplyTouch raises the phase
    // again when it moves or ends.
    for (TouchSlot& s : slots_) {
        s.touch.phase = TouchPhase::Stationary;
        s.touch.deltaPosition = {};
    }
    touches_.clear();
    for (const TouchSlot& s : slots_) touches_.push_back(s.touch);
    pointersDirty_ = true;

    // The swap leaves deferred_ empty, so an event that must wait once more can be pushed there
    // while replaying_ is being walked. A mouse press, release and press in one frame thus takes
    // three frames: down, up, down. Replaying goes through Add, not the Add...Event methods, so a
    // deferred event is not recorded twice.
    replaying_.swap(deferred_);
    for (const Event& e : replaying_) Add(e);
    replaying_.clear();

    // Script events come after the replayed ones, which are older. The cursor only moves forward,
    // so events have to be in frame order; those of frames already past are skipped without being
    // applied, for example when a script is set in the middle of a run.
    const auto& events = script_.events();
    const std::int64_t frame = engine.time().frameCount;
    while (scriptCursor_ < events.size() && events[scriptCursor_].frame < frame) ++scriptCursor_;
    while (scriptCursor_ < events.size() && events[scriptCursor_].frame == frame)
        Apply(events[scriptCursor_++]);
}

void Input::EndFrame(Engine& engine) {
    if (!recorder_) return;
    // The platform pauses and resumes the engine itself; the script line goes to the frame
    // in which it happened.
    if (engine.applicationPaused() != recordedPaused_) {
        // Compared with the last recorded state, so a line is written just when the pause state
        // changes.
        recordedPaused_ = engine.applicationPaused();
        Record(
            Recorded(recordedPaused_ ? ScriptedInput::Kind::Pause : ScriptedInput::Kind::Resume));
    }
    // Comes after the pause line so that this line is written with its own frame.
    recorder_->EndFrame();
}

// --- Entry points ---------------------------------------------------------------------

void Input::AddKeyEvent(Key key, bool down, bool repeat) {
    // The key indexes the key arrays without a further check, so None and values from Count up are
    // dropped here.
    if (key == Key::None || key >= Key::Count) return;
    using K = ScriptedInput::Kind;
    if (recorder_) {
        // A release wins over the repeat flag: down == false gives KeyUp whatever `repeat` says.
        ScriptedInput e = Recorded(!down ? K::KeyUp : repeat ? K::KeyRepeat : K::KeyDown);
        e.key = key;
        Record(e);
    }
    Add({.type = Event::Type::Key, .key = key, .down = down, .repeat = repeat, .position = {}});
}

void Input::AddPointerEvent(std::int64_t pointerId, PointerPhase phase, Vector2 position,
                            int button) {
    // Mouse buttons index arrays of three. A move ignores its button, so it passes with whatever
    // number it carries.
    if (IsMouse(pointerId) && phase != PointerPhase::Move && (button < 0 || button >= 3)) return;
    // Fingers, mouse motion and the left button are recorded; the other buttons skip this block
    // but are still applied below.
    if (recorder_ && (!IsMouse(pointerId) || phase == PointerPhase::Move || button == 0)) {
        using K = ScriptedInput::Kind;
        // A cancel ends the press where it is, as a release there does.
        const bool mouse = IsMouse(pointerId);
        const K kind = phase == PointerPhase::Down   ? (mouse ? K::PointerDown : K::TouchDown)
                       : phase == PointerPhase::Move ? (mouse ? K::PointerMove : K::TouchMove)
                                                     : (mouse ? K::PointerUp : K::TouchUp);
        const int finger = mouse ? 0 : RecordedFinger(pointerId, phase);
        // A finger without a number is missing from the recording, yet its event still reaches the
        // game.
        if (finger >= 0) {
            ScriptedInput e = Recorded(kind);
            e.id = finger;
            e.value = position;
            Record(e);
        }
    }
    Add({.type = Event::Type::Pointer,
         .id = pointerId,
         .phase = phase,
         .button = button,
         .position = position});
}

void Input::AddPadButtonEvent(GamepadButton button, bool down) {
    // Guards the pad arrays, which SetButton indexes directly.
    if (button >= GamepadButton::Count) return;
    if (recorder_) {
        ScriptedInput e =
            Recorded(down ? ScriptedInput::Kind::ButtonDown : ScriptedInput::Kind::ButtonUp);
        e.button = button;
        Record(e);
    }
    Add({.type = Event::Type::PadButton, .pad = button, .down = down, .position = {}});
}

void Input::AddTextEvent(std::string_view utf8) {
    // Sanitized once, so the recorder and the text fields get the same text; input that has
    // nothing left is dropped.
    const std::string text = Utf8::Sanitize(utf8);
    if (text.empty()) return;
    if (recorder_) {
        ScriptedInput e = Recorded(ScriptedInput::Kind::Text);
        e.text = text;
        Record(e);
    }
    // Consecutive text is joined: "ab" then "c" gives one entry "abc". An editing key in between
    // starts a new entry, so typing "a", Backspace, "b" keeps its order. Text does not go through
    // Add and so is not deferred.
    if (!textEvents_.empty() && textEvents_.back().kind == TextInputEvent::Kind::Text)
        textEvents_.back().text += text;
    else
        textEvents_.push_back({TextInputEvent::Kind::Text, text, Key::None});
}

void Input::AddStickEvent(Vector2 stick) {
    // Clamped per axis, so a corner can still be longer than 1; gamepadStick limits the length.
    // The stick is a level and not an edge, so a later report in the same frame simply replaces
    // this one.
    stickRaw_ = {std::clamp(stick.x, -1.0f, 1.0f), std::clamp(stick.y, -1.0f, 1.0f)};
    if (recorder_) {
        ScriptedInput e = Recorded(ScriptedInput::Kind::Stick);
        e.value = stickRaw_;
        Record(e);
    }
    // The stick can steer, and steering counts as a held pointer, so the remembered pointer
    // position may need an update.
    AfterEvent();
}

void Input::AddFocusLostEvent() {
    if (recorder_) {
        // The one FocusLost line stands for all the releases, as replaying it runs ReleaseAll
        // again. Finger numbers start over at 0, and a late Up of a finger from before is not
        // recorded.
        Record(Recorded(ScriptedInput::Kind::FocusLost));
        recordedFingers_.clear();
    }
    ReleaseAll();
    AfterEvent();
}

void Input::SetTextInputHandler(std::function<void(bool active)> handler) {
    textInputHandler_ = std::move(handler);
    // A handler set while a field is already being edited is told at once, since
    // SetTextInputActive calls it just on changes.
    if (textInputActive_ && textInputHandler_) textInputHandler_(true);
}

// --- Recording ------------------------------------------------------------------------

void Input::SetRecorder(std::unique_ptr<InputRecorder> recorder) {
    // A recorder still held here is destroyed by the assignment, and its destructor finishes its
    // file.
    recorder_ = std::move(recorder);
    // Fingers already down have no number in the new recording; their moves and releases are left
    // out until they go down again.
    recordedFingers_.clear();
    // Starts from the present state, so recording from a paused engine does not begin with a Pause
    // line.
    recordedPaused_ = engine_.applicationPaused();
}

// Moving out leaves recorder_ null, which is what the other methods test to see whether a
// recording runs.
std::unique_ptr<InputRecorder> Input::TakeRecorder() { return std::move(recorder_); }

// Needs a recorder; callers test recorder_ first. Frame numbers start at 1, so an event that
// arrives while frameCount is 0 is written as frame 1.
void Input::Record(ScriptedInput event) {
    event.frame = std::max<std::int64_t>(1, engine_.time().frameCount);
    recorder_->Record(event);
}

// The index in recordedFingers_ is the script's finger number. With platform ids 900 and 901 down
// they are 0 and 1; when 900 lifts, entry 0 becomes free and the next finger, say 902, is 0 again.
// Returns -1 for a finger with no number.
int Input::RecordedFinger(std::int64_t pointerId, PointerPhase phase) {
    // Marks a free entry. Entries are not erased, because that would renumber the fingers behind
    // them.
    constexpr std::int64_t kFree = std::numeric_limits<std::int64_t>::min();
    auto it = std::find(recordedFingers_.begin(), recordedFingers_.end(), pointerId);
    if (it == recordedFingers_.end()) {
        if (phase != PointerPhase::Down) return -1;  // a finger this run never saw go down
        it = std::find(recordedFingers_.begin(), recordedFingers_.end(), kFree);
        // No free entry: the list grows by one and `it` points at the new last entry.
        if (it == recordedFingers_.end()) it = recordedFingers_.insert(it, kFree);
        *it = pointerId;
    }
    const int finger = static_cast<int>(it - recordedFingers_.begin());
    // Freed after the number was taken, so the Up or Cancel line still carries the finger's own
    // number.
    if (phase == PointerPhase::Up || phase == PointerPhase::Cancel) *it = kFree;
    return finger;
}

// --- Applying events ------------------------------------------------------------------

void Input::Add(const Event& event) {
    // The same mouse button, finger, key or pad button: events of one input must be applied
    // in the order they came, so behind a waiting one this one waits too (a press, release
    // and press in one frame would otherwise end released).
    const auto sameInput = [&](const Event& waiting) {
        if (waiting.type != event.type) return false;
        switch (event.type) {
            case Event::Type::Pointer:
                if (waiting.id != event.id) return false;
                // Mouse motion never waits; its buttons wait each for itself.
                if (IsMouse(event.id))
                    return event.phase != PointerPhase::Move &&
                           waiting.phase != PointerPhase::Move && waiting.button == event.button;
                // All events of a finger wait together, moves included: a move that overtook a
                // waiting Down would find no slot, or the old ended one.
                return true;
            case Event::Type::Key:
                return waiting.key == event.key;
            case Event::Type::PadButton:
                return waiting.pad == event.pad;
        }
        return false;
    };
    pointersDirty_ = true;
    // Looks at deferred_ and not at replaying_, so during a replay an event waits just for those
    // deferred again in this frame.
    if (std::any_of(deferred_.begin(), deferred_.end(), sameInput)) {
        deferred_.push_back(event);
        return;
    }
    switch (event.type) {
        case Event::Type::Pointer:
            if (IsMouse(event.id))
                ApplyMouse(event);
            else
                ApplyTouch(event);
            break;
        case Event::Type::Key:
            // A press is applied at once even after a release in the same frame; the key then
            // shows both up and down edges and ends held.
            if (event.down) {
                PressKey(event.key, event.repeat);
            } else if (keyDown_[Index(event.key)]) {
                deferred_.push_back(event);  // a release gets a frame of its own
            } else {
                ReleaseKey(event.key);
            }
            break;
        case Event::Type::PadButton:
            // Same rule as for keys: the release waits if the press belongs to this frame.
            if (!event.down && padDown_[Index(event.pad)])
                deferred_.push_back(event);
            else
                SetButton(event.pad, event.down);
            break;
    }
    AfterEvent();
}

void Input::ApplyMouse(const Event& event) {
    if (event.phase == PointerPhase::Move) {
        // Summed over the frame's events: from x 10 to 15 and then to 12 gives 5 - 3 = 2, the net
        // travel.
        mouseDelta_ += event.position - mousePosition_;
        mousePosition_ = event.position;
        return;
    }
    const auto i = static_cast<std::size_t>(event.button);
    // Everything that is not a press, Cancel included, is handled as a release.
    const bool press = event.phase == PointerPhase::Down;
    // A release and a press of one button each get a frame of their own.
    if ((!press && mouseDown_[i]) || (press && mouseUp_[i])) {
        deferred_.push_back(event);
        return;
    }
    mouseDelta_ += event.position - mousePosition_;
    mousePosition_ = event.position;
    if (press) {
        // A second Down of a button already held makes no new edge.
        if (!mouseHeld_[i]) mouseDown_[i] = true;
        mouseHeld_[i] = true;
    } else if (mouseHeld_[i]) {
        // A release of a button that is not held moves the mouse but makes no up edge.
        mouseHeld_[i] = false;
        mouseUp_[i] = true;
        // PointerState describes the left button alone, so a cancel of another button does not set
        // the flag.
        if (event.phase == PointerPhase::Cancel && i == 0) mouseCanceled_ = true;
    }
}

// Slots tie the platform's id to a small fingerId that the game sees. The platform may reuse its
// id at once, which is why a finger that ended in this frame needs its slot until BeginFrame
// clears it.
void Input::ApplyTouch(const Event& event) {
    auto it = std::find_if(slots_.begin(), slots_.end(),
                           [&](const TouchSlot& s) { return s.platformId == event.id; });
    if (event.phase == PointerPhase::Down) {
        if (it != slots_.end()) {
            // Lifted in this frame: the new touch begins in the next one.
            if (it->touch.phase == TouchPhase::Ended || it->touch.phase == TouchPhase::Canceled)
                deferred_.push_back(event);
            return;  // else already down
        }
        // Takes the lowest fingerId not in use: with 0 and 2 taken the new finger gets 1. Touches
        // that ended in this frame still occupy theirs.
        int id = 0;
        while (std::any_of(slots_.begin(), slots_.end(),
                           [&](const TouchSlot& s) { return s.touch.fingerId == id; }))
            ++id;
        slots_.push_back({.platformId = event.id,
                          .touch = Touch{.fingerId = id,
                                         .position = event.position,
                                         .deltaPosition = {},
                                         .phase = TouchPhase::Began}});
        // Kept in fingerId order, so that touches_.front(), used as the pointer's position, is the
        // lowest finger. Sorting makes `it` unusable, hence the return below.
        std::sort(slots_.begin(), slots_.end(), [](const TouchSlot& a, const TouchSlot& b) {
            return a.touch.fingerId < b.touch.fingerId;
        });
        return;
    }
    // Moves and releases of fingers without a slot are ignored, for example those that were
    // cancelled by a focus loss a frame ago.
    if (it == slots_.end()) return;
    Touch& t = it->touch;
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) return;
    const bool ends = event.phase == PointerPhase::Up || event.phase == PointerPhase::Cancel;
    // The touch has to be seen as Began for a frame, so its end waits until BeginFrame has made it
    // Stationary.
    if (ends && t.phase == TouchPhase::Began) {
        deferred_.push_back(event);
        return;
    }
    // Position and delta are updated before the phase, so an Up that arrives at a new place still
    // reports that last bit of travel.
    t.deltaPosition += event.position - t.position;
    t.position = event.position;
    if (event.phase == PointerPhase::Up)
        t.phase = TouchPhase::Ended;
    else if (event.phase == PointerPhase::Cancel)
        t.phase = TouchPhase::Canceled;
    else if (t.phase != TouchPhase::Began && t.deltaPosition.sqrMagnitude() > 0)
        t.phase = TouchPhase::Moved;
}

// Refreshes what is derived from slots_ after a change. touches_ has to be rebuilt before
// pointerPosition() reads it. The last position is kept while a pointer is held, so that steering,
// which has no place of its own, can report it.
void Input::AfterEvent() {
    pointersDirty_ = true;
    touches_.clear();
    for (const TouchSlot& s : slots_) touches_.push_back(s.touch);
    if (GetPointer()) lastPointerPosition_ = pointerPosition();
}

void Input::PressKey(Key key, bool repeat) {
    const std::size_t i = Index(key);
    // A Down of a key already held makes no edge. Editing keys still add a text event for it if it
    // is a repeat, so a held Backspace keeps deleting.
    const bool fresh = !keyHeld_[i];
    if (fresh) keyDown_[i] = true;  // a repeat of a press missed while unfocused counts too
    keyHeld_[i] = true;
    if (IsEditingKey(key) && (fresh || repeat))
        textEvents_.push_back({TextInputEvent::Kind::Key, {}, key});
}

void Input::ReleaseKey(Key key) {
    const std::size_t i = Index(key);
    // No up edge without a press, which lets ReleaseAll call this for the whole key range.
    if (!keyHeld_[i]) return;
    keyHeld_[i] = false;
    keyUp_[i] = true;
}

// Edges are set by comparing with padHeld_, so repeated reports of the same state add none;
// padHeld_ has to be written last.
void Input::SetButton(GamepadButton b, bool pressed) {
    const std::size_t i = Index(b);
    if (pressed && !padHeld_[i]) padDown_[i] = true;
    if (!pressed && padHeld_[i]) padUp_[i] = true;
    padHeld_[i] = pressed;
}

void Input::ReleaseAll() {
    // Presses that never see their release (focus moved away) would otherwise stick.
    deferred_.clear();
    // Releases directly and not through Add, which would defer the release of a key pressed in
    // this frame.
    for (std::size_t k = 0; k < keyHeld_.size(); ++k) ReleaseKey(static_cast<Key>(k));
    // Read before the loop below clears mouseHeld_.
    if (mouseHeld_[0]) mouseCanceled_ = true;
    for (std::size_t b = 0; b < mouseHeld_.size(); ++b)
        if (mouseHeld_[b]) mouseHeld_[b] = false, mouseUp_[b] = true;
    for (std::size_t b = 0; b < padHeld_.size(); ++b)
        SetButton(static_cast<GamepadButton>(b), false);
    for (TouchSlot& s : slots_)
        if (s.touch.phase != TouchPhase::Ended) s.touch.phase = TouchPhase::Canceled;
}

// --- Scripts --------------------------------------------------------------------------

void Input::SetScript(InputScript script) {
    script_ = std::move(script);
    // Starts at the first event; BeginFrame skips those whose frame has already passed.
    scriptCursor_ = 0;
}

bool Input::LoadScript(const std::string& path) {
    std::string error;
    // On failure script_ and its cursor stay as they were.
    auto script = InputScript::Load(path, error);
    if (!script) {
        Debug::LogError("input script not loaded: " + error);
        return false;
    }
    SetScript(std::move(*script));
    return true;
}

// Uses the same entry points as the platform, so scripted events are checked, deferred and
// recorded alike. Pointer lines use the default button 0, the left one.
void Input::Apply(const ScriptedInput& s) {
    using K = ScriptedInput::Kind;
    switch (s.kind) {
        case K::PointerDown:
            AddPointerEvent(kMousePointerId, PointerPhase::Down, s.value);
            break;
        case K::PointerMove:
            AddPointerEvent(kMousePointerId, PointerPhase::Move, s.value);
            break;
        case K::PointerUp:
            AddPointerEvent(kMousePointerId, PointerPhase::Up, s.value);
            break;
        case K::TouchDown:
            AddPointerEvent(s.id, PointerPhase::Down, s.value);
            break;
        case K::TouchMove:
            AddPointerEvent(s.id, PointerPhase::Move, s.value);
            break;
        case K::TouchUp:
            AddPointerEvent(s.id, PointerPhase::Up, s.value);
            break;
        case K::KeyDown:
        case K::KeyUp:
            AddKeyEvent(s.key, s.kind == K::KeyDown);
            break;
        case K::KeyRepeat:
            AddKeyEvent(s.key, true, true);
            break;
        case K::FocusLost:
            AddFocusLostEvent();
            break;
        case K::Text:
            AddTextEvent(s.text);
            break;
        case K::Stick:
            AddStickEvent(s.value);
            break;
        case K::ButtonDown:
        case K::ButtonUp:
            AddPadButtonEvent(s.button, s.kind == K::ButtonDown);
            break;
        case K::Pause:
        case K::Resume:
            // Nothing is recorded here: EndFrame notices the change of the engine's paused state
            // and writes the line.
            engine_.SetApplicationPaused(s.kind == K::Pause);
            return;
    }
}

// --- Queries --------------------------------------------------------------------------

bool Input::RealPointerHeld() const {
    if (mouseHeld_[0]) return true;
    return std::any_of(slots_.begin(), slots_.end(), [](const TouchSlot& s) {
        return s.touch.phase != TouchPhase::Ended && s.touch.phase != TouchPhase::Canceled;
    });
}

// Mouse, fingers and steering act as one pointer. Its edges come from comparing with the state at
// the end of the last frame, so clicking while the stick is already held gives no new
// GetPointerDown.
bool Input::GetPointer() const { return RealPointerHeld() || steeringActive(); }
bool Input::GetPointerDown() const { return GetPointer() && !pointerHeldBefore_; }
bool Input::GetPointerUp() const { return !GetPointer() && pointerHeldBefore_; }

// The left button goes first, then the lowest finger, then steering. mouseUp_ and ended touches
// count too, so in the frame of a release this is still where the release happened.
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

// Built on demand and cached until the next event or frame, so the span should not be kept beyond
// that. The mouse comes first, even when nothing is pressed; finger ids start at 0 and cannot
// collide with its -1. Steering is not part of it.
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
    // Works on the length and not per axis, which keeps the direction. A stick at (0.6, 0) gives
    // (0.6 - 0.2) / 0.8 = 0.5; a corner at (1, 1) has length 1.41, is capped at 1 and gives about
    // (0.71, 0.71).
    const float m = stickRaw_.magnitude();
    if (m <= kStickDeadZone) return {};
    // Rescale so that the edge of the dead zone is 0 and full travel is 1.
    const float scaled = std::min(1.0f, (m - kStickDeadZone) / (1.0f - kStickDeadZone));
    return stickRaw_ * (scaled / m);
}

void Input::SetSteering(SteeringBindings bindings) { steering_ = std::move(bindings); }

float Input::HeldDirection(const AxisBinding& axis) const {
    const auto held = [&](const std::vector<Key>& keys, const std::vector<GamepadButton>& buttons) {
        return std::any_of(keys.begin(), keys.end(), [&](Key k) { return GetKey(k); }) ||
               std::any_of(buttons.begin(), buttons.end(),
                           [&](GamepadButton b) { return GetButton(b); });
    };
    return (held(axis.positiveKeys, axis.positiveButtons) ? 1.0f : 0.0f) -
           (held(axis.negativeKeys, axis.negativeButtons) ? 1.0f : 0.0f);
}

Vector2 Input::steering() const {
    const float h = HeldDirection(steering_.horizontal);
    const float v = HeldDirection(steering_.vertical);
    // Keys win over the stick, and a diagonal is normalized to about 0.71 per axis. If opposite
    // keys cancel and the other axis is idle, both values are 0 and the stick decides.
    if (h != 0 || v != 0) return Vector2{h, v}.normalized();
    const Vector2 stick = gamepadStick();
    const auto along = [&](const AxisBinding& axis) {
        return axis.stickAxis == 0 ? stick.x : axis.stickAxis == 1 ? stick.y : 0.0f;
    };
    return {along(steering_.horizontal), along(steering_.vertical)};
}

float Input::GetAxis(std::string_view axis) const {
    // An empty name would otherwise match an axis that was bound without a name.
    if (axis.empty()) return 0;
    if (axis == steering_.horizontal.name) return steering().x;
    if (axis == steering_.vertical.name) return steering().y;
    return 0;
}

void Input::SetTextInputActive(bool active) {
    if (active == textInputActive_) return;
    // Stored before the call, so a handler that asks textInputActive() gets the new value.
    textInputActive_ = active;
    if (textInputHandler_) textInputHandler_(active);
}

}  // namespace engine
