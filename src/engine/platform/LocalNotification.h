#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color32.h"

namespace engine {

// A notification to show after a delay, even when the application is no longer running.
struct LocalNotification {
    // Milliseconds from now.
    std::int64_t delayMs = 0;
    std::string title;
    std::string message;
    Color32 background;
    // Icon names as the application packages them.
    std::string bigIcon;
    std::string smallIcon;
    // Action buttons, in order (often none).
    std::vector<std::string> actions;
};

}  // namespace engine
