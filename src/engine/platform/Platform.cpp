/*
 * Keeps one current backend per device service and falls back to a blank one whenever a setter
 * gets an empty pointer. The constructor runs all the setters with nullptr, so the accessors,
 * which dereference without a check, have something to answer them from the start.
 */
#include "engine/platform/Platform.h"

#include "engine/platform/BlankPlatform.h"

namespace engine {

// The initialiser list binds engine_ before the body runs; SetApp(nullptr) already needs it to
// build the blank AppControl.
Platform::Platform(Engine& engine) : engine_(engine) {
    SetUrls(nullptr);
    SetNetwork(nullptr);
    SetSharing(nullptr);
    SetDevice(nullptr);
    SetApp(nullptr);
    SetHaptics(nullptr);
    SetNotifications(nullptr);
    SetAnalytics(nullptr);
}

void Platform::SetUrls(std::shared_ptr<UrlOpener> s) {
    urls_ = s ? std::move(s) : BlankPlatform::Urls();
}
void Platform::SetNetwork(std::shared_ptr<Network> s) {
    network_ = s ? std::move(s) : BlankPlatform::NetworkState();
}
void Platform::SetSharing(std::shared_ptr<Sharing> s) {
    sharing_ = s ? std::move(s) : BlankPlatform::ShareSheet();
}
void Platform::SetDevice(std::shared_ptr<Device> s) {
    device_ = s ? std::move(s) : BlankPlatform::DeviceInfo();
}
void Platform::SetApp(std::shared_ptr<AppControl> s) {
    app_ = s ? std::move(s) : BlankPlatform::App(engine_);
}
void Platform::SetHaptics(std::shared_ptr<Haptics> s) {
    haptics_ = s ? std::move(s) : BlankPlatform::HapticFeedback();
}
void Platform::SetNotifications(std::shared_ptr<Notifications> s) {
    notifications_ = s ? std::move(s) : BlankPlatform::LocalNotifications();
}
void Platform::SetAnalytics(std::shared_ptr<Analytics> s) {
    analytics_ = s ? std::move(s) : BlankPlatform::AnalyticsSink();
}

}  // namespace engine
