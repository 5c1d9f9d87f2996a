/*
 * Turns script text into events ordered by frame, and single events back into script lines. Load
 * reads a file up to a size cap and hands its text to Parse, which takes each line word by word:
 * frame, verb, then the arguments the verb's kind calls for, with an optional comment behind them.
 * Parse and FormatLine share the kVerbs table, so a new kind with arguments needs an entry there
 * and a case in both switches. The first bad line ends parsing, and no partial script is returned.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <type_traits>

namespace engine {

namespace {

// Carriage return counts as a blank here, so lines that end in "\r\n" parse like those that end in
// "\n".
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Splits off the next blank-separated word.
std::string_view NextWord(std::string_view& rest) {
    rest = Trim(rest);
    const std::size_t end = rest.find_first_of(" \t");
    std::string_view word = rest.substr(0, end);
    // Once the line is used up, further calls return an empty word. ParseNumber and the name
    // lookups turn that down, so a missing argument gets the same error as a bad one.
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
    return word;
}

template <class T>
bool ParseNumber(std::string_view word, T& out) {
    if (word.empty()) return false;
    const char* first = word.data();
    // std::from_chars accepts a minus sign but no plus, so a leading plus is stepped over first.
    if (word.front() == '+') ++first;
    auto [ptr, ec] = std::from_chars(first, word.data() + word.size(), out);
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(out)) return false;  // "nan" and "inf" parse, but are no place
    // The number must fill the whole word: for "12x" parsing stops at the x, ptr falls short of
    // the end and the word is refused. A value out of range for T fails through ec.
    return ec == std::errc{} && ptr == word.data() + word.size();
}

// A bad word is quoted in the error up to this many bytes, so a huge line makes a short message.
constexpr std::size_t kQuoteLimit = 40;

// The word as it may appear in a one-line message: control and non-ASCII bytes escaped, long
// words cut short with "...".
std::string Quote(std::string_view word) {
    std::string out = "'";
    for (std::size_t i = 0; i < word.size() && i < kQuoteLimit; ++i) {
        const auto c = static_cast<unsigned char>(word[i]);
        // Backslash and quote are escaped too, so an escape or the closing quote cannot be
        // confused with bytes of the word itself. A tab comes out as \x09.
        if (c < 0x20 || c >= 0x7f || c == '\\' || c == '\'') {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    if (word.size() > kQuoteLimit) out += "...";
    return out + "'";
}

// Ties a word of the script to an event kind. Several words may share a kind: "down" and "click"
// are both PointerDown and differ only in pair.
struct Verb {
    std::string_view name;
    ScriptedInput::Kind kind;
    bool pair;  // also emits the release in the same frame
};

// clang-format off
constexpr Verb kVerbs[] = {
    {"down", ScriptedInput::Kind::PointerDown, false},
    {"move", ScriptedInput::Kind::PointerMove, false},
    {"up", ScriptedInput::Kind::PointerUp, false},
    {"click", ScriptedInput::Kind::PointerDown, true},
    {"touch-down", ScriptedInput::Kind::TouchDown, false},
    {"touch-move", ScriptedInput::Kind::TouchMove, false},
    {"touch-up", ScriptedInput::Kind::TouchUp, false},
    {"key-down", ScriptedInput::Kind::KeyDown, false},
    {"key-up", ScriptedInput::Kind::KeyUp, false},
    {"key", ScriptedInput::Kind::KeyDown, true},
    {"text", ScriptedInput::Kind::Text, false},
    {"stick", ScriptedInput::Kind::Stick, false},
    {"button-down", ScriptedInput::Kind::ButtonDown, false},
    {"button-up", ScriptedInput::Kind::ButtonUp, false},
    {"button", ScriptedInput::Kind::ButtonDown, true},
    {"pause", ScriptedInput::Kind::Pause, false},
    {"resume", ScriptedInput::Kind::Resume, false},
    {"key-repeat", ScriptedInput::Kind::KeyRepeat, false},
    {"focus-lost", ScriptedInput::Kind::FocusLost, false},
};
// clang-format on

}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string_view source,
                                              std::string& error) {
    InputScript script;
    int lineNumber = 0;
    // Sets the error and returns nullopt, so a caller can leave Parse with one return statement.
    // It captures lineNumber by reference and so names the line being read.
    auto fail = [&](std::string_view what) {
        error = std::string(source) + ":" + std::to_string(lineNumber) + ": " + std::string(what);
        return std::nullopt;
    };
    while (!text.empty()) {
        // Counted before blank and comment lines are skipped, so the number matches what an editor
        // shows, starting at 1.
        ++lineNumber;
        const std::size_t eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
        std::string_view rest = Trim(line);
        if (rest.empty() || rest.front() == '#') continue;

        ScriptedInput ev;
        if (!ParseNumber(NextWord(rest), ev.frame) || ev.frame < 1)
            return fail("expected a frame number (1 or more) at the start of the line");
        const std::string_view verbWord = NextWord(rest);
        const Verb* verb = nullptr;
        // Verbs must match exactly, including case, unlike key and button names.
        for (const Verb& v : kVerbs)
            if (v.name == verbWord) verb = &v;
        if (verb == nullptr) return fail("unknown event " + Quote(verbWord));
        ev.kind = verb->kind;

        using K = ScriptedInput::Kind;
        switch (ev.kind) {
            case K::TouchDown:
            case K::TouchMove:
            case K::TouchUp:
                // Touch events read their finger number here and then fall through to the
                // coordinates: "5 touch-down 0 100 200" gives id 0, then x 100 and y 200.
                if (!ParseNumber(NextWord(rest), ev.id) || ev.id < 0)
                    return fail("expected a finger number (0 or more)");
                [[fallthrough]];
            case K::PointerDown:
            case K::PointerMove:
            case K::PointerUp:
            case K::Stick:
                // The || runs left to right, so the first word goes to x and the second to y.
                if (!ParseNumber(NextWord(rest), ev.value.x) ||
                    !ParseNumber(NextWord(rest), ev.value.y))
                    return fail("expected two numbers X Y");
                if (ev.kind == K::Stick && (std::abs(ev.value.x) > 1 || std::abs(ev.value.y) > 1))
                    return fail("stick values must lie in -1..1");
                break;
            case K::KeyDown:
            case K::KeyUp:
            case K::KeyRepeat: {
                const std::string_view name = NextWord(rest);
                ev.key = KeyNames::FromName(name);
                if (ev.key == Key::None) return fail("unknown key " + Quote(name));
                break;
            }
            case K::ButtonDown:
            case K::ButtonUp: {
                const std::string_view name = NextWord(rest);
                ev.button = GamepadButtonNames::FromName(name);
                if (ev.button == GamepadButton::Count)
                    return fail("unknown gamepad button " + Quote(name));
                break;
            }
            case K::Pause:
            case K::Resume:
            case K::FocusLost:
                break;
            case K::Text:
                // The rest of the line after one blank, kept as written: blanks at its end
                // are typed text too (a name typed key by key sends its space alone).
                rest = line.substr(
                    static_cast<std::size_t>(verbWord.data() + verbWord.size() - line.data()));
                // verbWord points into line, so the pointer difference above is the offset just
                // past the verb. Only one separating blank is dropped: "12 text  a" with two
                // blanks yields " a".
                rest = rest.empty() ? rest : rest.substr(1);
                while (!rest.empty() && rest.back() == '\r') rest.remove_suffix(1);
                if (rest.empty()) return fail("expected text after 'text'");
                ev.text = std::string(rest);
                // Emptied so that the check below finds nothing left over. A '#' inside typed text
                // is therefore text and does not start a comment.
                rest = {};
                break;
        }
        // What follows the arguments may only be a comment.
        if (!Trim(rest).empty() && Trim(rest).front() != '#')
            return fail("unexpected " + Quote(Trim(rest)) + " at the end");
        script.events_.push_back(ev);
        // "click", "key" and "button" become two events. The release copies the press, so it has
        // the same frame, position, key and button, and it is pushed second to come after the
        // press.
        if (verb->pair) {
            ScriptedInput release = ev;
            release.kind = ev.kind == K::PointerDown ? K::PointerUp
                           : ev.kind == K::KeyDown   ? K::KeyUp
                                                     : K::ButtonUp;
            script.events_.push_back(release);
        }
    }
    // Lines may stand in any frame order. The sort must be stable, because events of one frame
    // have to keep their order in the file: a release sorted before its press would change the
    // input.
    std::stable_sort(
        script.events_.begin(), script.events_.end(),
        [](const ScriptedInput& a, const ScriptedInput& b) { return a.frame < b.frame; });
    return script;
}

std::string InputScript::FormatLine(const ScriptedInput& e) {
    using K = ScriptedInput::Kind;
    // A pointer press at frame 12 and position (100, 200) comes out as "12 down 100 200".
    std::string line = std::to_string(e.frame) + " ";
    // Nine significant digits bring every float back bit for bit.
    const auto point = [&](Vector2 v) {
        // With nine digits a float takes at most 15 characters, as in "-1.17549435e-38", so two of
        // them with their blanks and the terminator fit easily.
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, " %.9g %.9g", static_cast<double>(v.x),
                      static_cast<double>(v.y));
        return std::string(buffer);
    };
    const auto verb = [](K kind) {
        // Paired verbs are passed over, so PointerDown is written as "down". Writing "click" would
        // add a second release when the line is parsed again.
        for (const Verb& v : kVerbs)
            if (v.kind == kind && !v.pair) return v.name;
        return std::string_view{};
    };
    line += verb(e.kind);
    switch (e.kind) {
        case K::TouchDown:
        case K::TouchMove:
        case K::TouchUp:
            line += ' ';
            line += std::to_string(e.id);
            [[fallthrough]];
        case K::PointerDown:
        case K::PointerMove:
        case K::PointerUp:
        case K::Stick:
            line += point(e.value);
            break;
        case K::KeyDown:
        case K::KeyUp:
        case K::KeyRepeat:
            line += ' ';
            line += KeyNames::Name(e.key);
            break;
        case K::ButtonDown:
        case K::ButtonUp:
            line += ' ';
            line += GamepadButtonNames::Name(e.button);
            break;
        case K::Text:
            line += ' ';
            line += e.text;
            break;
        case K::Pause:
        case K::Resume:
        case K::FocusLost:
            break;
    }
    return line;
}

std::optional<InputScript> InputScript::Load(const std::string& path, std::string& error) {
    // Only a regular file of modest size is read: a device such as /dev/zero or a growing
    // pipe would otherwise be read until memory runs out.
    std::error_code ec;
    // status follows symbolic links, so a link to a regular file is accepted.
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) {
        error = path + ": cannot open the input script (check the path given to --input)";
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(status)) {
        error = path + ": the input script is not a regular file";
        return std::nullopt;
    }
    const std::string tooBig = path + ": the input script is larger than " +
                               std::to_string(kMaxBytes / (1024 * 1024)) + " MiB";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot open the input script (check the path given to --input)";
        return std::nullopt;
    }
    // Read with the cap rather than trusting the size, which can change under us.
    std::string text(kMaxBytes + 1, '\0');
    // The buffer is one byte longer than the cap: filling it proves the file is too large, while a
    // file of exactly kMaxBytes still passes.
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Reaching the end early is the normal case and sets only eofbit and failbit. Hence bad() is
    // tested here, not the stream itself, and gcount() gives the length.
    if (in.bad()) {
        error = path + ": cannot read the input script";
        return std::nullopt;
    }
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxBytes) {
        error = tooBig;
        return std::nullopt;
    }
    return Parse(text, path, error);
}

}  // namespace engine
