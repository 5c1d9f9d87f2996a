#pragma once

#include "engine/platform/desktop/DesktopPlatformDef.h"

namespace engine {
class Engine;
}

namespace engine::desktop {

// Installs the desktop backends of every device service into engine.platform().
class DesktopPlatform {
public:
    static void Install(Engine& engine, const DesktopPlatformDef& def = {});
};

}  // namespace engine::desktop
