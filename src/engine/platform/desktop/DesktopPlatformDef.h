#pragma once

#include <string>

namespace engine::desktop {

// How the desktop services are set up; filled with designated initialisers.
struct DesktopPlatformDef {
    // Where the DMI facts are read from (the device model).
    std::string dmiDirectory = "/sys/devices/virtual/dmi/id";
};

}  // namespace engine::desktop
