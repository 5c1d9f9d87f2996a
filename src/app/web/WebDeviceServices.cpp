// The browser build's device services (this file stands in for app/DeviceServices.cpp).
#include "app/DeviceServices.h"
#include "engine/platform/web/WebPlatform.h"

namespace app {

void DeviceServices::Install(engine::Engine& engine, const RunDef& run) {
    engine::web::WebPlatform::Install(
        engine, {.dataDirectory = run.platform.dataDirectory, .network = run.platform.network});
}

}  // namespace app
