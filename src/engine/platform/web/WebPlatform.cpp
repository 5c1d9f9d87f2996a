/*
 * Builds the browser's set of platform services and hands them to the engine. Install stores each
 * one in a WebServices module and then passes the same shared pointers to the engine's platform,
 * so both refer to the same objects.
 */
#include "engine/platform/web/WebPlatform.h"

#include <memory>

#include "engine/platform/Platform.h"
#include "engine/platform/ScreenToast.h"
#include "engine/platform/desktop/DesktopAnalytics.h"
#include "engine/platform/web/WebDevice.h"
#include "engine/platform/web/WebHaptics.h"
#include "engine/platform/web/WebNetwork.h"
#include "engine/platform/web/WebNotifications.h"
#include "engine/platform/web/WebServices.h"
#include "engine/platform/web/WebSharing.h"
#include "engine/platform/web/WebUrls.h"
#include "engine/runtime/Engine.h"

namespace engine::web {

WebServices& WebPlatform::Install(Engine& engine, const WebPlatformDef& def) {
    // The engine takes ownership of the module; the reference returned at the end is good only
    // while the engine keeps it.
    auto& services = engine.AddModule(std::make_unique<WebServices>());
    // Made first because the URL and sharing services below are given this same toast.
    services.toast = std::make_shared<ScreenToast>(engine);
    services.urls = std::make_shared<WebUrls>(services.toast);
    // An unset value lets the browser answer; a set one fixes the reachability for the whole run.
    services.network = std::make_shared<WebNetwork>(def.network);
    services.sharing = std::make_shared<WebSharing>(services.toast);
    services.device = std::make_shared<WebDevice>();
    services.haptics = std::make_shared<WebHaptics>();
    services.notifications = std::make_shared<WebNotifications>();
    // The desktop's analytics write a rotated local file; the browser keeps it in the data
    // folder, which IndexedDB holds.
    services.analytics = std::make_shared<desktop::DesktopAnalytics>(def.dataDirectory);

    // Quitting stays the blank one: it ends the engine's loop.
    engine.platform().Install({.urls = services.urls,
                               .network = services.network,
                               .sharing = services.sharing,
                               .device = services.device,
                               .haptics = services.haptics,
                               .notifications = services.notifications,
                               .analytics = services.analytics});
    return services;
}

}  // namespace engine::web
