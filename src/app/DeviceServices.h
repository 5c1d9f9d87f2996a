#pragma once

#include "app/RunDef.h"

namespace engine {
class Engine;
}

namespace app {

// The device services of the platform this program is built for, put into the engine at
// start: the desktop's here, the browser's in the web build (app/web).
class DeviceServices {
public:
    static void Install(engine::Engine& engine, const RunDef& run);
};

}  // namespace app
