#pragma once

#include <memory>

#include "engine/runtime/EngineModule.h"

namespace engine {
class ScreenToast;
}

namespace engine::desktop {
class DesktopAnalytics;
}

namespace engine::web {

class WebUrls;
class WebNetwork;
class WebSharing;
class WebDevice;
class WebHaptics;
class WebNotifications;

// The browser's backends, kept together and stepped at the start of each frame: the toast
// expires and the app-event initialisation completes.
class WebServices : public EngineModule {
public:
    std::shared_ptr<ScreenToast> toast;
    std::shared_ptr<WebUrls> urls;
    std::shared_ptr<WebNetwork> network;
    std::shared_ptr<WebSharing> sharing;
    std::shared_ptr<WebDevice> device;
    std::shared_ptr<WebHaptics> haptics;
    std::shared_ptr<WebNotifications> notifications;
    std::shared_ptr<desktop::DesktopAnalytics> analytics;

    void BeginFrame(Engine& engine) override;
};

}  // namespace engine::web
