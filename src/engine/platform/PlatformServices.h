#pragma once

#include <memory>

namespace engine {

class UrlOpener;
class Network;
class Sharing;
class Device;
class AppControl;
class Haptics;
class Notifications;
class Analytics;

// Everything the game asks of the device, one field per service. A backend (desktop/,
// android/, a test double) fills the fields it serves and hands the struct to
// Platform::Install, which fills every field left empty with its blank.
//
// A new service is one field here, its blank in BlankPlatform.cpp, its wrapper in
// ServiceRequestLog.cpp and its backends; ForEachService below then names it to everything
// that must treat every service alike (the install, the request log's test).
struct PlatformServices {
    // Opening web, store and mail links.
    std::shared_ptr<UrlOpener> urls{};
    // Network reachability.
    std::shared_ptr<Network> network{};
    // The share sheet.
    std::shared_ptr<Sharing> sharing{};
    // Device model and type, application version, screen sleep.
    std::shared_ptr<Device> device{};
    // Quitting the application.
    std::shared_ptr<AppControl> quit{};
    // Haptic feedback.
    std::shared_ptr<Haptics> haptics{};
    // Local notifications.
    std::shared_ptr<Notifications> notifications{};
    // Analytics.
    std::shared_ptr<Analytics> analytics{};
};

// Calls `visit(name, field)` for every field of `services` (const or not), in declaration
// order. The structured binding stops compiling when a field is added or removed without
// listing it here.
template <class Services, class Visit>
void ForEachService(Services& services, Visit&& visit) {
    auto& [urls, network, sharing, device, quit, haptics, notifications, analytics] = services;
    visit("urls", urls);
    visit("network", network);
    visit("sharing", sharing);
    visit("device", device);
    visit("quit", quit);
    visit("haptics", haptics);
    visit("notifications", notifications);
    visit("analytics", analytics);
}

}  // namespace engine
