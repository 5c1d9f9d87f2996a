/*
 * Turns the text of settings.conf into a DesktopSettings and writes the window's placement back
 * into the same file. The table in Fields() ties each setting name to a reader that either stores
 * a checked value or returns the reason it did not, so a bad value leaves the default in place.
 * Load picks the text, from the file or the built-in default, and FromText runs it through the
 * table. RememberWindow goes the other way: it reads the file afresh, checks that it is one the
 * game may touch, changes the window settings and saves.
 */
#include "app/DesktopSettings.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <functional>

#include "engine/storage/DataDirectory.h"

namespace app {

namespace {

namespace fs = std::filesystem;
using engine::Key;
using engine::desktop::ConfigFile;

// Why eight: a hand-edited file has a typo or two; more than a few problems means it is not
// the settings file at all, and the rest would only flood the log.
constexpr std::size_t kProblemsShown = 8;

// A name or value in a message: short, escaped, in single quotes.
std::string Quoted(std::string_view text) {
    std::string quoted(1, '\'');
    quoted += ConfigFile::Quote(text);
    quoted += '\'';
    return quoted;
}

std::string Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return std::string(s);
}

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::optional<bool> ParseBool(const std::string& value) {
    const std::string v = Lower(value);
    if (v == "true" || v == "yes" || v == "on" || v == "1") return true;
    if (v == "false" || v == "no" || v == "off" || v == "0") return false;
    return std::nullopt;
}

// Both lo and hi are allowed values. The number must fill the whole text: "540px" stops at the p,
// so ptr is not end and it is refused, as are an empty value and one too large for an int.
std::optional<int> ParseInt(const std::string& value, int lo, int hi) {
    int out = 0;
    const char* begin = value.data();
    const char* end = begin + value.size();
    if (!value.empty() && value.front() == '+') return std::nullopt;
    const auto [ptr, ec] = std::from_chars(begin, end, out);
    if (ec != std::errc() || ptr != end || out < lo || out > hi) return std::nullopt;
    return out;
}

// "W, UpArrow" → keys; nothing when a name is unknown or the list is empty.
std::optional<std::vector<Key>> ParseKeys(const std::string& value, std::string& bad) {
    std::vector<Key> keys;
    std::string_view rest = value;
    while (true) {
        const std::size_t comma = rest.find(',');
        // With no comma left, comma is npos and substr takes all of rest, so the last name goes
        // through the same steps. For "W, UpArrow" the first pass takes W and leaves " UpArrow",
        // whose leading space Trim removes.
        const std::string name = Trim(rest.substr(0, comma));
        const Key key = engine::KeyNames::FromName(name);
        if (key == Key::None) {
            // One unknown name drops the entire list, the good names before it too; bad carries
            // that name out for the message.
            bad = name;
            return std::nullopt;
        }
        keys.push_back(key);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return keys;
}

// One setting: how its value is read into DesktopSettings, or why not.
struct Field {
    const char* name;
    // A reader must leave s untouched when it returns a reason, because FromText then reports that
    // the default stays.
    std::function<std::string(const std::string& value, DesktopSettings& s)> read;  // "" when fine
};

// Makes a reader for whichever key list the member pointer names, so the four directions share one
// parser. The list is replaced, not added to: "keys.up = I" leaves W and UpArrow out of up.
std::function<std::string(const std::string&, DesktopSettings&)> Keys(
    std::vector<Key> DesktopSettings::*field) {
    return [field](const std::string& value, DesktopSettings& s) -> std::string {
        std::string bad;
        auto keys = ParseKeys(value, bad);
        if (!keys) return Quoted(bad) + " is not a key name (see the list at the top of the file)";
        s.*field = std::move(*keys);
        return {};
    };
}

std::function<std::string(const std::string&, DesktopSettings&)> Flag(
    bool DesktopSettings::*field) {
    return [field](const std::string& value, DesktopSettings& s) -> std::string {
        const auto flag = ParseBool(value);
        if (!flag) return "expected true or false, not " + Quoted(value);
        s.*field = *flag;
        return {};
    };
}

std::function<std::string(const std::string&, DesktopSettings&)> Size(int DesktopSettings::*field) {
    return [field](const std::string& value, DesktopSettings& s) -> std::string {
        // The range is repeated in the message below, so the two must change together.
        const auto n = ParseInt(value, 200, 16384);
        if (!n) return "expected a whole number of points from 200 to 16384, not " + Quoted(value);
        s.*field = *n;
        return {};
    };
}

// "center" is stored as an unset optional, which is how DesktopSettings says the window is to be
// centred. Negative numbers are accepted, since a screen to the left of or above the main one can
// have negative coordinates.
std::function<std::string(const std::string&, DesktopSettings&)> Corner(
    std::optional<int> DesktopSettings::*field) {
    return [field](const std::string& value, DesktopSettings& s) -> std::string {
        if (Lower(value) == "center" || Lower(value) == "centre") {
            s.*field = std::nullopt;
            return {};
        }
        const auto n = ParseInt(value, -32768, 32767);
        if (!n)
            return "expected center or a whole number from -32768 to 32767, not " + Quoted(value);
        s.*field = *n;
        return {};
    };
}

// The one list of settings the game knows: FromText looks names up here and HoldsAKnownSetting
// judges a file by it. A new setting needs a row here and a line in DefaultText; a name that is
// only in the text would be reported as unknown. The list is built on the first call and kept, so
// pointers to its rows stay valid.
const std::vector<Field>& Fields() {
    static const std::vector<Field> fields = {
        {"keys.up", Keys(&DesktopSettings::up)},
        {"keys.down", Keys(&DesktopSettings::down)},
        {"keys.left", Keys(&DesktopSettings::left)},
        {"keys.right", Keys(&DesktopSettings::right)},
        {"keys.screenshot",
         [](const std::string& value, DesktopSettings& s) -> std::string {
             const Key key = engine::KeyNames::FromName(value);
             if (key == Key::None)
                 return Quoted(value) + " is not a key name (see the list at the top of the file)";
             s.screenshot = key;
             return {};
         }},
        {"window.width", Size(&DesktopSettings::windowWidth)},
        {"window.height", Size(&DesktopSettings::windowHeight)},
        {"window.x", Corner(&DesktopSettings::windowX)},
        {"window.y", Corner(&DesktopSettings::windowY)},
        {"window.fullscreen", Flag(&DesktopSettings::fullscreen)},
        {"window.vsync", Flag(&DesktopSettings::vsync)},
        {"window.pause_on_focus_loss", Flag(&DesktopSettings::pauseOnFocusLoss)},
        {"race.close", Flag(&DesktopSettings::closeRace)},
    };
    return fields;
}

}  // namespace

fs::path SettingsFile::DefaultPath() {
    // The XDG rules: an absolute $XDG_CONFIG_HOME, else ~/.config.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && xdg[0] == '/')
        return fs::path(xdg) / "splotchly" / "settings.conf";
    // Without a usable HOME the path starts at the current directory, as
    // ./.config/splotchly/settings.conf, so the caller still gets a path.
    const char* home = std::getenv("HOME");
    return fs::path(home != nullptr && *home != '\0' ? home : ".") / ".config" / "splotchly" /
           "settings.conf";
}

// This text is also parsed as settings: Load runs it through FromText when the file is missing.
// Its values must therefore match the defaults in DesktopSettings, or a first run would differ
// from one that falls back to the struct.
std::string SettingsFile::DefaultText() {
    return R"(# Splotchly desktop settings.
#
# One setting per line: "name = value". A "#" starts a comment. The game keeps your comments
# and the order of the lines when it writes back the window's size and position on quitting.
# A line it does not understand is reported in the log with its line number and ignored.

# --- Keys ------------------------------------------------------------------------------------
# Key names: A to Z, 0 to 9, Space, Return, Escape, Backspace, Tab, Delete, LeftArrow,
# RightArrow, UpArrow, DownArrow, Home, End, LeftShift, RightShift, LeftControl, RightControl,
# LeftAlt, RightAlt, F11, F12. The steering keys take one or more, separated by commas.
keys.up = W, UpArrow
keys.down = S, DownArrow
keys.left = A, LeftArrow
keys.right = D, RightArrow
# Saves a screenshot (PNG) in your Pictures folder, or else in the game's data folder.
keys.screenshot = F12

# --- Window ----------------------------------------------------------------------------------
# Size in screen points, and the position of the top-left corner of the window's frame, its
# title bar included ("center" centres it).
window.width = 540
window.height = 960
window.x = center
window.y = center
# Start in fullscreen (F11 or Alt+Enter switches while playing).
window.fullscreen = false
# Wait for the screen's refresh before showing a frame (no tearing).
window.vsync = true
# Pause the game while its window is not in front.
window.pause_on_focus_loss = true

# --- Race ------------------------------------------------------------------------------------
# A close race: a bucket that comes back goes to any of the three painters alike (the game's
# own rule gives it to you three times in four), so the rivals keep up with you.
race.close = false
)";
}

SettingsFile::Read SettingsFile::FromText(std::string_view text) {
    Read read{.settings = {}, .file = engine::desktop::ConfigFile::Parse(text), .problems = {}};
    // Kept with line numbers because problems come from two passes, first ConfigFile's own and
    // then those found here; the sort below puts them in file order.
    std::vector<std::pair<int, std::string>> problems;
    for (const auto& p : read.file.problems())
        problems.emplace_back(p.line, p.message + "; ignored");
    for (const std::string& name : read.file.Names()) {
        const int line = read.file.LineOf(name);
        const Field* field = nullptr;
        for (const Field& f : Fields())
            if (name == f.name) field = &f;
        if (field == nullptr) {
            problems.emplace_back(line, "unknown setting " + Quoted(name) + "; ignored");
            continue;
        }
        if (std::string why = field->read(*read.file.Get(name), read.settings); !why.empty())
            problems.emplace_back(line, name + ": " + why + "; the default stays");
    }
    std::sort(problems.begin(), problems.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [line, message] : problems) {
        // With 11 problems, eight are listed and the ninth pass adds "3 more lines not understood
        // are not listed"; exactly eight get no such line.
        if (read.problems.size() == kProblemsShown) {
            read.problems.push_back(std::to_string(problems.size() - kProblemsShown) +
                                    " more lines not understood are not listed");
            break;
        }
        read.problems.push_back("line " + std::to_string(line) + ": " + message);
    }
    return read;
}

// The length 16 is given because the SQLite header ends in a zero byte, which a plain literal
// would lose. This test comes before the search for zero bytes, which would match as well but give
// a vaguer reason.
std::string SettingsFile::NotSettingsText(std::string_view text) {
    if (text.starts_with(std::string_view("SQLite format 3\0", 16)))
        return "it is an SQLite database";
    if (text.find('\0') != std::string_view::npos) return "it holds binary data";
    return {};
}

// Looks for names only: a setting with a bad value still marks the file as the game's.
bool SettingsFile::HoldsAKnownSetting(const ConfigFile& file) {
    for (const Field& f : Fields())
        if (file.Get(f.name)) return true;
    return false;
}

// Each way out returns usable settings, so the caller can go on with the defaults whatever
// happened. Only the branch for a missing file writes anything; an unreadable file leaves a
// problem, and one that is not a settings file sets refused.
SettingsFile::Read SettingsFile::Load(const fs::path& path, bool create) {
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        Read read = FromText(DefaultText());
        if (create) {
            std::string error;
            if (!read.file.Save(path, error)) read.problems.push_back(error);
        }
        return read;
    }
    std::string error;
    const auto file = engine::desktop::ConfigFile::Load(path, error);
    if (!file) {
        Read read = FromText({});
        read.problems.push_back(error + "; the defaults are used");
        return read;
    }
    if (std::string why = NotSettingsText(file->Text()); !why.empty()) {
        Read read = FromText({});
        read.refused = ConfigFile::Quote(path.string()) + " is not a settings file (" + why +
                       "); name a settings file, or a new path for one";
        return read;
    }
    Read read = FromText(file->Text());
    for (std::string& p : read.problems) p = path.string() + ": " + p;
    return read;
}

engine::SteeringBindings SettingsFile::Steering(const DesktopSettings& s,
                                                engine::SteeringBindings base) {
    // Up is the positive vertical direction and right the positive horizontal one. Only the key
    // lists change; whatever else base holds passes through.
    base.horizontal.positiveKeys = s.right;
    base.horizontal.negativeKeys = s.left;
    base.vertical.positiveKeys = s.up;
    base.vertical.negativeKeys = s.down;
    return base;
}

bool SettingsFile::RememberWindow(const fs::path& path, const WindowPlacement& placement,
                                  std::string& error) {
    std::error_code ec;
    // Asked separately because only a missing file gets the documented text below. For a link
    // whose target is gone, exists says false; is_symlink makes it count as present, so that text
    // is not put in its place.
    const bool exists = fs::exists(path, ec) || fs::is_symlink(path, ec);
    auto file = ConfigFile::Load(path, error);
    if (!file) return false;
    // Only a settings file is written to: a file the game did not make and cannot read as
    // one (a database named by mistake, a page of comments) stays exactly as it is.
    if (std::string why = NotSettingsText(file->Text()); !why.empty()) {
        error = path.string() + " is not a settings file (" + why + "), so it was left as it is";
        return false;
    }
    if (!exists) {
        *file = ConfigFile::Parse(DefaultText());
    } else if (!HoldsAKnownSetting(*file)) {
        error = path.string() + " holds none of the game's settings, so it was left as it is";
        return false;
    }
    file->Set("window.fullscreen", placement.fullscreen ? "true" : "false");
    // A fullscreen window's size is the screen's; the windowed size and place stay as they were.
    if (!placement.fullscreen) {
        file->Set("window.width", std::to_string(placement.width));
        file->Set("window.height", std::to_string(placement.height));
        // A placement with x 100 puts 100 where "center" stood, so the next start opens the window
        // there instead of centring it.
        file->Set("window.x", std::to_string(placement.x));
        file->Set("window.y", std::to_string(placement.y));
    }
    return file->Save(path, error);
}

}  // namespace app
