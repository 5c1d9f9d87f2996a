#pragma once

#include <memory>

#include "engine/runtime/EngineModule.h"

namespace engine::desktop {

class DesktopUrls;
class DesktopSharing;
class DesktopHaptics;
class DesktopAnalytics;
class DesktopNotifications;
class DesktopNetwork;
class DesktopDevice;

// The desktop backends, kept together and stepped at the start of each frame: finished link
// openers are reaped, rumble pulse trains go on, the clipboard toast expires and the app-event
// initialisation completes.
class DesktopServices : public EngineModule {
public:
    std::shared_ptr<DesktopUrls> urls;
    std::shared_ptr<DesktopNetwork> network;
    std::shared_ptr<DesktopSharing> sharing;
    std::shared_ptr<DesktopDevice> device;
    std::shared_ptr<DesktopHaptics> haptics;
    std::shared_ptr<DesktopNotifications> notifications;
    std::shared_ptr<DesktopAnalytics> analytics;

    void BeginFrame(Engine& engine) override;
};

}  // namespace engine::desktop
