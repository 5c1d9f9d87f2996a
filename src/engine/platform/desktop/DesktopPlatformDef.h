#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/desktop/ProcessRunner.h"
#include "engine/render/Texture.h"

namespace engine::desktop {

// How the desktop services are set up; filled with designated initialisers.
struct DesktopPlatformDef {
    // The data folder: analytics, notification icons and shared pictures go here.
    std::filesystem::path dataDirectory{};
    // Forces the network answer (--network on|off); nothing asks the machine.
    std::optional<bool> network{};
    // Pictures of the notification icons, by the names notifications use.
    std::map<std::string, Texture> notificationIcons{};
    // Where the DMI facts are read from (the device model).
    std::string dmiDirectory = "/sys/devices/virtual/dmi/id";
    // Starts helper programs (xdg-open, systemd-run); tests put a fake here.
    std::shared_ptr<ProcessRunner> runner{};
};

}  // namespace engine::desktop
