/*
 * Hands the engine and the run's platform part to the desktop's own installer.
 */
#include "app/DeviceServices.h"

#include "engine/platform/desktop/DesktopPlatform.h"

namespace app {

void DeviceServices::Install(engine::Engine& engine, const RunDef& run) {
    engine::desktop::DesktopPlatform::Install(engine, run.platform);
}

}  // namespace app
