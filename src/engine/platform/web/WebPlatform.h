#pragma once

#include "engine/platform/web/WebPlatformDef.h"

namespace engine {
class Engine;
}

namespace engine::web {

class WebServices;

// Installs the browser's backends of every device service into engine.platform(), and the
// module that steps them each frame (found with FindModule<WebServices>).
class WebPlatform {
public:
    static WebServices& Install(Engine& engine, const WebPlatformDef& def = {});
};

}  // namespace engine::web
