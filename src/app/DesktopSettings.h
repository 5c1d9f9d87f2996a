#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Key.h"
#include "engine/input/SteeringBindings.h"
#include "engine/platform/desktop/ConfigFile.h"

namespace app {

// What a player may set for the desktop game in settings.conf; defaults are the game's own.
struct DesktopSettings {
    std::vector<engine::Key> up{engine::Key::W, engine::Key::UpArrow};
    std::vector<engine::Key> down{engine::Key::S, engine::Key::DownArrow};
    std::vector<engine::Key> left{engine::Key::A, engine::Key::LeftArrow};
    std::vector<engine::Key> right{engine::Key::D, engine::Key::RightArrow};
    engine::Key screenshot = engine::Key::F12;
    int windowWidth = 540;
    int windowHeight = 960;
    // Top-left corner of the window; unset to centre it.
    std::optional<int> windowX;
    std::optional<int> windowY;
    bool fullscreen = false;
    bool vsync = true;
    bool pauseOnFocusLoss = true;
    // Buckets that come back go to the three runners alike, so the rivals keep up.
    bool closeRace = false;
};

// Where the window was when the game quit, to open it there next time.
struct WindowPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool fullscreen = false;
};

// The desktop settings file: $XDG_CONFIG_HOME/splotchly/settings.conf (~/.config/… by
// default), written with every setting documented the first time the game opens a window.
// A line that is not understood, or a value out of range, is reported with its line number
// and ignored (the default stays); the player's comments and layout are kept when the game
// writes the window's placement back.
class SettingsFile {
public:
    // The file's usual place.
    static std::filesystem::path DefaultPath();
    // The documented file with every default.
    static std::string DefaultText();

    // Settings read from a file's text, with one "line N: …" message per problem.
    // At most a few problems are listed, then one line counts the rest.
    struct Read {
        DesktopSettings settings;
        engine::desktop::ConfigFile file;
        std::vector<std::string> problems;
        // Set when the file is not a settings file at all (the defaults are used): why, for
        // the one who named it.
        std::string refused{};
    };
    static Read FromText(std::string_view text);
    // Reads the file (a missing one gives the defaults; `create` then writes the documented
    // file); problems are prefixed with the file's path. Binary content is refused.
    static Read Load(const std::filesystem::path& path, bool create);

    // The steering of `base` with its keys replaced by the settings' keys.
    static engine::SteeringBindings Steering(const DesktopSettings& settings,
                                             engine::SteeringBindings base);
    // Why `text` cannot be a settings file (a database, binary data), or "" when it may be one.
    static std::string NotSettingsText(std::string_view text);
    // True when the file sets at least one of the settings the game knows.
    static bool HoldsAKnownSetting(const engine::desktop::ConfigFile& file);

    // Writes the window's placement into the file at `path` (read again first, so edits made
    // while the game ran are kept; a missing file is made with every setting documented);
    // false, with `error` set, when it cannot be written or is not one the game may write:
    // binary content, or none of the game's settings.
    static bool RememberWindow(const std::filesystem::path& path, const WindowPlacement& placement,
                               std::string& error);
};

}  // namespace app
