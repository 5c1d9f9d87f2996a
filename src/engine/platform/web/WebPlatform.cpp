#include "engine/platform/web/WebPlatform.h"

#include <memory>

#include "engine/platform/desktop/DesktopAnalytics.h"
#include "engine/platform/web/WebDevice.h"
#include "engine/platform/web/WebHaptics.h"
#include "engine/platform/web/WebNetwork.h"
#include "engine/platform/web/WebNotifications.h"
#include "engine/platform/web/WebServices.h"
#include "engine/platform/web/WebSharing.h"
#include "engine/platform/web/WebToast.h"
#include "engine/platform/web/WebUrls.h"
#include "engine/runtime/Engine.h"

namespace engine::web {

WebServices& WebPlatform::Install(Engine& engine, const WebPlatformDef& def) {
    auto& services = engine.AddModule(std::make_unique<WebServices>());
    services.toast = std::make_shared<WebToast>(engine);
    services.urls = std::make_shared<WebUrls>(services.toast);
    services.network = std::make_shared<WebNetwork>(def.network);
    services.sharing = std::make_shared<WebSharing>(services.toast);
    services.device = std::make_shared<WebDevice>();
    services.haptics = std::make_shared<WebHaptics>();
    services.notifications = std::make_shared<WebNotifications>();
    // The desktop's analytics write a rotated local file; the browser keeps it in the data
    // folder, which IndexedDB holds.
    services.analytics = std::make_shared<desktop::DesktopAnalytics>(def.dataDirectory);

    Platform& platform = engine.platform();
    platform.SetUrls(services.urls);
    platform.SetNetwork(services.network);
    platform.SetSharing(services.sharing);
    platform.SetDevice(services.device);
    platform.SetHaptics(services.haptics);
    platform.SetNotifications(services.notifications);
    platform.SetAnalytics(services.analytics);
    return services;
}

}  // namespace engine::web
