#pragma once

#include <string_view>

namespace engine {

// The seven haptic kinds a game asks for.
enum class HapticKind { Light, Medium, Heavy, Success, Warning, Failure, Selection };

// The kind's name for logs and request lines ("light", "success", ...).
constexpr std::string_view HapticKindName(HapticKind kind) {
    switch (kind) {
        case HapticKind::Light:
            return "light";
        case HapticKind::Medium:
            return "medium";
        case HapticKind::Heavy:
            return "heavy";
        case HapticKind::Success:
            return "success";
        case HapticKind::Warning:
            return "warning";
        case HapticKind::Failure:
            return "failure";
        case HapticKind::Selection:
            return "selection";
    }
    return "unknown";
}

}  // namespace engine
