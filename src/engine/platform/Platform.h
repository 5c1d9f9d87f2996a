#pragma once

#include "engine/platform/Analytics.h"
#include "engine/platform/AppControl.h"
#include "engine/platform/Device.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Network.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/PlatformServices.h"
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
    UrlOpener& urls() const { return *services_.urls; }
    // Network reachability.
    Network& network() const { return *services_.network; }
    // The share sheet.
    Sharing& sharing() const { return *services_.sharing; }
    // Device model and type, application version, screen sleep.
    Device& device() const { return *services_.device; }
    // Quitting.
    AppControl& quit() const { return *services_.quit; }
    // Haptic feedback.
    Haptics& haptics() const { return *services_.haptics; }
    // Local notifications.
    Notifications& notifications() const { return *services_.notifications; }
    // Analytics.
    Analytics& analytics() const { return *services_.analytics; }

    // The installed set, every field filled (for wrappers that keep answering through it).
    const PlatformServices& services() const { return services_; }
    // Replaces every service with those of `services`; each empty field gets its blank.
    void Install(PlatformServices services);

private:
    Engine& engine_;
    PlatformServices services_;
};

}  // namespace engine
