#pragma once

#include <memory>

#include "engine/platform/Analytics.h"
#include "engine/platform/AppControl.h"
#include "engine/platform/Device.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Network.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Sharing.h"
#include "engine/platform/UrlOpener.h"

namespace engine {

class Engine;

// Everything the game asks of the device, one service each, reached as engine.platform().
// The application installs a platform's backends at start (desktop/, android/); until then,
// and for any service left unset, a blank backend answers: it opens, shares and schedules
// nothing, reports no network, and says so with false where the service can.
class Platform {
public:
    // Every service blank; the blank AppControl quits `engine`.
    explicit Platform(Engine& engine);

    // Opening web, store and mail links.
    UrlOpener& urls() const { return *urls_; }
    // Network reachability.
    Network& network() const { return *network_; }
    // The share sheet.
    Sharing& sharing() const { return *sharing_; }
    // Device model and type, application version, screen sleep.
    Device& device() const { return *device_; }
    // Quitting.
    AppControl& app() const { return *app_; }
    // Haptic feedback.
    Haptics& haptics() const { return *haptics_; }
    // Local notifications.
    Notifications& notifications() const { return *notifications_; }
    // Analytics.
    Analytics& analytics() const { return *analytics_; }

    // Shared handles of two services, for wrappers that keep answering through them.
    std::shared_ptr<Device> deviceShared() const { return device_; }
    std::shared_ptr<AppControl> appShared() const { return app_; }

    // Replace one service; an empty pointer puts the blank one back.
    void SetUrls(std::shared_ptr<UrlOpener> service);
    void SetNetwork(std::shared_ptr<Network> service);
    void SetSharing(std::shared_ptr<Sharing> service);
    void SetDevice(std::shared_ptr<Device> service);
    void SetApp(std::shared_ptr<AppControl> service);
    void SetHaptics(std::shared_ptr<Haptics> service);
    void SetNotifications(std::shared_ptr<Notifications> service);
    void SetAnalytics(std::shared_ptr<Analytics> service);

private:
    Engine& engine_;
    std::shared_ptr<UrlOpener> urls_;
    std::shared_ptr<Network> network_;
    std::shared_ptr<Sharing> sharing_;
    std::shared_ptr<Device> device_;
    std::shared_ptr<AppControl> app_;
    std::shared_ptr<Haptics> haptics_;
    std::shared_ptr<Notifications> notifications_;
    std::shared_ptr<Analytics> analytics_;
};

}  // namespace engine
