#include "engine/platform/BlankPlatform.h"

#include "engine/log/Debug.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Engine.h"

namespace engine {
namespace {

class BlankUrls final : public UrlOpener {
public:
    bool OpenUrl(std::string_view url) override {
        Debug::LogWarning("no URL opener on this platform; not opened: " + std::string(url));
        return false;
    }
};

class BlankNetwork final : public Network {
public:
    NetworkReachability reachability() override { return NetworkReachability::NotReachable; }
};

class BlankSharing final : public Sharing {
public:
    // The share calls below return nothing, so this answer is the only sign that a share goes
    // nowhere.
    bool hasShareSheet() const override { return false; }
    void ShareText(const ShareRequest&) override {}
    void ShareImage(const ShareRequest&, const Texture&, std::string_view) override {}
};

class BlankDevice final : public Device {
public:
    std::string model() override { return {}; }
    DeviceType type() override { return DeviceType::Unknown; }
    std::string applicationVersion() override { return SPLOTCHLY_VERSION; }
};

// Holds a reference without owning it: the engine must outlive every shared_ptr to this service.
class BlankQuit final : public AppControl {
public:
    explicit BlankQuit(Engine& engine) : engine_(engine) {}
    void Quit() override { engine_.Quit(); }

private:
    Engine& engine_;
};

class BlankHaptics final : public Haptics {
public:
    void Play(HapticKind) override {}
};

class BlankNotifications final : public Notifications {
public:
    bool Schedule(const LocalNotification&) override {
        Debug::LogWarning("reminder not scheduled: no notification service on this platform");
        return false;
    }
    // Schedule accepts nothing, so no reminder is ever pending here.
    void CancelAll() override {}
    void ClearShown() override {}
};

// No service to report to: the interface's own bodies (initialised at once, events dropped).
class BlankAnalytics final : public Analytics {};

}  // namespace

PlatformServices BlankPlatform::Services(Engine& engine) {
    PlatformServices services;
    FillEmpty(services, engine);
    return services;
}

// A set with only urls filled keeps that pointer and gains the other seven; a second call changes
// nothing.
void BlankPlatform::FillEmpty(PlatformServices& s, Engine& engine) {
    if (!s.urls) s.urls = std::make_shared<BlankUrls>();
    if (!s.network) s.network = std::make_shared<BlankNetwork>();
    if (!s.sharing) s.sharing = std::make_shared<BlankSharing>();
    if (!s.device) s.device = std::make_shared<BlankDevice>();
    if (!s.quit) s.quit = std::make_shared<BlankQuit>(engine);
    if (!s.haptics) s.haptics = std::make_shared<BlankHaptics>();
    if (!s.notifications) s.notifications = std::make_shared<BlankNotifications>();
    if (!s.analytics) s.analytics = std::make_shared<BlankAnalytics>();
}

}  // namespace engine
