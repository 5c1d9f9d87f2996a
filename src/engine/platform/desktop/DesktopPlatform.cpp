/*
 * Builds one backend per device service and hands the same objects to two holders: the module
 * added to the engine, which steps them each frame, and engine.platform(), through which the rest
 * of the program calls them. Work begun by a call is therefore carried on by the step.
 */
#include "engine/platform/desktop/DesktopPlatform.h"

#include <memory>

#include "engine/platform/Platform.h"
#include "engine/platform/desktop/DesktopAnalytics.h"
#include "engine/platform/desktop/DesktopDevice.h"
#include "engine/platform/desktop/DesktopHaptics.h"
#include "engine/platform/desktop/DesktopNetwork.h"
#include "engine/platform/desktop/DesktopNotifications.h"
#include "engine/platform/desktop/DesktopServices.h"
#include "engine/platform/desktop/DesktopSharing.h"
#include "engine/platform/desktop/DesktopUrls.h"
#include "engine/runtime/Engine.h"

namespace engine::desktop {

DesktopServices& DesktopPlatform::Install(Engine& engine, const DesktopPlatformDef& def) {
    // Without a runner in the def, real processes are started. Links and reminders share this one
    // runner, so a fake put in the def sees the commands of both.
    auto runner = def.runner ? def.runner : std::make_shared<PosixProcessRunner>();
    auto& services = engine.AddModule(std::make_unique<DesktopServices>());
    services.urls = std::make_shared<DesktopUrls>(runner);
    services.network = std::make_shared<DesktopNetwork>(def.network);
    services.sharing = std::make_shared<DesktopSharing>(engine, def.dataDirectory);
    services.device = std::make_shared<DesktopDevice>(def.dmiDirectory);
    services.haptics = std::make_shared<DesktopHaptics>();
    // An empty data folder is passed on empty, because appending to it would give the relative
    // path "icons" in the working directory; "/data" gives "/data/icons".
    services.notifications = std::make_shared<DesktopNotifications>(DesktopNotifications::Def{
        .runner = runner,
        .iconDirectory =
            def.dataDirectory.empty() ? def.dataDirectory : def.dataDirectory / "icons",
        .icons = def.notificationIcons});
    services.analytics = std::make_shared<DesktopAnalytics>(def.dataDirectory);

    // Quitting stays the blank one: it ends the engine's loop, which is how a desktop quits.
    engine.platform().Install({.urls = services.urls,
                               .network = services.network,
                               .sharing = services.sharing,
                               .device = services.device,
                               .haptics = services.haptics,
                               .notifications = services.notifications,
                               .analytics = services.analytics});
    // The engine owns the module, so this reference must not be used after the engine has let it
    // go.
    return services;
}

}  // namespace engine::desktop
