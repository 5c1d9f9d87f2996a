#pragma once

#include <string_view>

namespace engine {

// The kind of device the game runs on.
enum class DeviceType { Unknown, Handheld, Console, Desktop };

// "Unknown", "Handheld", "Console" or "Desktop".
constexpr std::string_view DeviceTypeName(DeviceType type) {
    switch (type) {
        case DeviceType::Handheld:
            return "Handheld";
        case DeviceType::Console:
            return "Console";
        case DeviceType::Desktop:
            return "Desktop";
        case DeviceType::Unknown:
            break;
    }
    return "Unknown";
}

}  // namespace engine
