#pragma once

#include <filesystem>
#include <string>

#include "app/DesktopSettings.h"

namespace app {

// How the desktop game is played, in words, from the keys as the settings map them: the one
// line a run writes to its terminal, and what --help and the README say.
class ControlsText {
public:
    // The walking keys, e.g. "WASD or the arrow keys" (each group in up, left, down, right
    // order), or "I (up), A or LeftArrow (left), ..." where the directions differ in count.
    static std::string Walk(const DesktopSettings& settings);
    // The start line: version, where the assets are, and (for a person at a window) every
    // control.
    static std::string StartLine(const DesktopSettings& settings, bool headless, bool screenshot,
                                 const std::filesystem::path& assets);
};

}  // namespace app
