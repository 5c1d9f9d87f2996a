#pragma once

#include <memory>

#include "engine/platform/Platform.h"

namespace engine {

// The backends of a platform that offers nothing: the starting point of a new port and what
// Platform answers for a service nobody installed. Each is stateless.
class BlankPlatform {
public:
    static std::shared_ptr<UrlOpener> Urls();
    static std::shared_ptr<Network> NetworkState();
    static std::shared_ptr<Sharing> ShareSheet();
    static std::shared_ptr<Device> DeviceInfo();
    static std::shared_ptr<AppControl> App(Engine& engine);
    static std::shared_ptr<Haptics> HapticFeedback();
    static std::shared_ptr<Notifications> LocalNotifications();
    static std::shared_ptr<Analytics> AnalyticsSink();
};

}  // namespace engine
