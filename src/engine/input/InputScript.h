#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/GamepadButton.h"
#include "engine/input/Key.h"
#include "engine/math/Vector2.h"

namespace engine {

// One frame-stamped input event of a script (see the README's "Scripted input").
struct ScriptedInput {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        TouchDown,
        TouchMove,
        TouchUp,
        KeyDown,
        KeyUp,
        Text,
        Stick,
        ButtonDown,
        ButtonUp,
        // The application goes to the background (a phone's home key) or comes back.
        Pause,
        Resume,
        // A held key's auto-repeat (reaches text fields as one more edit).
        KeyRepeat,
        // The window lost the focus: every press ends.
        FocusLost
    };
    std::int64_t frame = 0;
    Kind kind = Kind::PointerDown;
    // Finger number for touch events.
    int id = 0;
    // Pixels (origin bottom-left) for pointer and touch events; -1..1 for the stick.
    Vector2 value;
    Key key = Key::None;
    GamepadButton button = GamepadButton::Count;
    std::string text;
};

// A parsed input script: the events in frame order (stable for one frame).
class InputScript {
public:
    // Parses script text; on the first bad line returns nothing and sets `error` to
    // "<source>:<line>: <what is wrong>".
    static std::optional<InputScript> Parse(std::string_view text, std::string_view source,
                                            std::string& error);
    // Largest script file Load reads; a script is a few kilobytes, so this is plenty.
    static constexpr std::size_t kMaxBytes = 4 * 1024 * 1024;

    // Reads and parses a regular file of at most kMaxBytes; errors as for Parse (including an
    // unreadable, oversized or non-regular file).
    static std::optional<InputScript> Load(const std::string& path, std::string& error);

    // The events, by frame.
    const std::vector<ScriptedInput>& events() const { return events_; }

    // One event as a script line (no line feed) that Parse reads back as the same event.
    // Text must hold no line feed; a release paired into a click is written as its own line.
    static std::string FormatLine(const ScriptedInput& event);

private:
    std::vector<ScriptedInput> events_;
};

}  // namespace engine
