#pragma once

#include "engine/platform/desktop/DesktopPlatformDef.h"

namespace engine {
class Engine;
}

namespace engine::desktop {

class DesktopServices;

// Installs the desktop backends of every device service into engine.platform(), and the
// module that steps them each frame (found with FindModule<DesktopServices>).
class DesktopPlatform {
public:
    static DesktopServices& Install(Engine& engine, const DesktopPlatformDef& def = {});
};

}  // namespace engine::desktop
