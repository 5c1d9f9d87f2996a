/*
 * Supplies do-nothing backends for each platform service, so callers can use an interface without
 * testing for null. Requests are dropped or answered with a plain negative, and those that report
 * failure also log a warning. Two differ: quitting is passed on to the engine, and analytics
 * claims to be ready so that code waiting for it carries on. Each factory call makes a new object,
 * owned by the returned pointer.
 */
#include "engine/platform/BlankPlatform.h"

#include "engine/log/Debug.h"
#include "engine/runtime/Engine.h"

namespace engine {
namespace {

class BlankUrls final : public UrlOpener {
public:
    bool OpenUrl(std::string_view url) override {
        // The view is copied into a string because it cannot be appended to a literal directly.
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
    // Both share calls below do nothing and report nothing back, so this answer is the caller's
    // only sign that sharing is unavailable.
    bool hasShareSheet() const override { return false; }
    void ShareText(const ShareRequest&) override {}
    void ShareImage(const ShareRequest&, const Texture&, std::string_view) override {}
};

class BlankDevice final : public Device {
public:
    std::string model() override { return {}; }
    DeviceType type() override { return DeviceType::Unknown; }
    std::string applicationVersion() override { return SPLOTCHLY_VERSION; }
    void KeepScreenAwake(bool) override {}
};

class BlankApp final : public AppControl {
public:
    explicit BlankApp(Engine& engine) : engine_(engine) {}
    void Quit() override { engine_.Quit(); }

private:
    // Held by reference, not owned: the engine must outlive every shared pointer to this object on
    // which Quit may still be called.
    Engine& engine_;
};

class BlankHaptics final : public Haptics {
public:
    void Play(HapticKind) override {}
};

class BlankNotifications final : public Notifications {
public:
    // False tells the caller that nothing was queued, which is also why the two clearing calls
    // have nothing to do.
    bool Schedule(const LocalNotification&) override {
        Debug::LogWarning("reminder not scheduled: no notification service on this platform");
        return false;
    }
    void CancelAll() override {}
    void ClearShown() override {}
};

// No service to report to: initialised at once, events dropped.
class BlankAnalytics final : public Analytics {
public:
    void StartGameAnalytics() override {}
    // True from construction, even before InitializeAppEvents has been called.
    bool appEventsInitialized() const override { return true; }
    void InitializeAppEvents(std::function<void()> onInitialized) override {
        // The callback runs inside this call, before it returns, so whatever it uses must be set
        // up beforehand. An empty function is skipped, since calling one would throw
        // std::bad_function_call.
        if (onInitialized) onInitialized();
    }
    void ActivateApp() override {}
    void LogAppEvent(const AppEvent&) override {}
    std::string appEventsApiVersion() const override { return "none"; }
};

}  // namespace

std::shared_ptr<UrlOpener> BlankPlatform::Urls() { return std::make_shared<BlankUrls>(); }
std::shared_ptr<Network> BlankPlatform::NetworkState() { return std::make_shared<BlankNetwork>(); }
std::shared_ptr<Sharing> BlankPlatform::ShareSheet() { return std::make_shared<BlankSharing>(); }
std::shared_ptr<Device> BlankPlatform::DeviceInfo() { return std::make_shared<BlankDevice>(); }
std::shared_ptr<AppControl> BlankPlatform::App(Engine& engine) {
    return std::make_shared<BlankApp>(engine);
}
std::shared_ptr<Haptics> BlankPlatform::HapticFeedback() {
    return std::make_shared<BlankHaptics>();
}
std::shared_ptr<Notifications> BlankPlatform::LocalNotifications() {
    return std::make_shared<BlankNotifications>();
}
std::shared_ptr<Analytics> BlankPlatform::AnalyticsSink() {
    return std::make_shared<BlankAnalytics>();
}

}  // namespace engine
