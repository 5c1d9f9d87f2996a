#include "engine/platform/ServiceRequestLog.h"

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "engine/platform/Platform.h"
#include "engine/platform/UrlPolicy.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

using nlohmann::json;

class RequestFile {
public:
    explicit RequestFile(const std::string& path)
        : out_(path, std::ios::trunc | std::ios::binary) {}
    bool ok() const { return static_cast<bool>(out_); }
    void Write(std::string_view service, std::string_view request, json fields = json::object()) {
        json line = {{"service", service}, {"request", request}};
        line.update(fields);
        out_ << line.dump(-1, ' ', false, json::error_handler_t::replace) << '\n';
        out_.flush();
    }

private:
    std::ofstream out_;
};

class Requests final : public UrlOpener,
                       public Network,
                       public Sharing,
                       public Device,
                       public AppControl,
                       public Haptics,
                       public Notifications,
                       public Analytics {
public:
    Requests(std::shared_ptr<RequestFile> file, const PlatformServices& before)
        : file_(std::move(file)),
          network_(before.network),
          device_(before.device),
          quit_(before.quit),
          shareSheet_(before.sharing->hasShareSheet()) {}

    bool OpenUrl(std::string_view url) override {
        if (!UrlPolicy::IsOpenable(url)) {
            Debug::LogWarning(UrlPolicy::RefusalLine(url));
            return false;
        }
        file_->Write("urls", "open", {{"url", url}});
        return true;
    }
    NetworkReachability reachability() override { return network_->reachability(); }
    bool hasShareSheet() const override { return shareSheet_; }
    void ShareText(const ShareRequest& r) override {
        file_->Write("sharing", "text",
                     {{"text", r.text}, {"subject", r.subject}, {"chooser", r.chooserTitle}});
    }
    void ShareImage(const ShareRequest& r, const Texture& picture, std::string_view name) override {
        file_->Write("sharing", "image",
                     {{"text", r.text},
                      {"subject", r.subject},
                      {"chooser", r.chooserTitle},
                      {"picture", name},
                      {"width", picture.width},
                      {"height", picture.height}});
    }
    std::string model() override { return device_->model(); }
    DeviceType type() override { return device_->type(); }
    std::string applicationVersion() override { return device_->applicationVersion(); }
    void KeepScreenAwake(bool awake) override {
        file_->Write("device", "keepScreenAwake", {{"awake", awake}});
    }
    void Quit() override {
        file_->Write("app", "quit");
        quit_->Quit();
    }
    void Play(HapticKind kind) override {
        file_->Write("haptics", "play", {{"kind", HapticKindName(kind)}});
    }
    bool Schedule(const LocalNotification& n) override {
        const auto& c = n.background;
        file_->Write("notifications", "schedule",
                     {{"delayMs", n.delayMs},
                      {"title", n.title},
                      {"message", n.message},
                      {"background", {c.r, c.g, c.b, c.a}},
                      {"bigIcon", n.bigIcon},
                      {"smallIcon", n.smallIcon},
                      {"actions", n.actions}});
        return true;
    }
    void CancelAll() override { file_->Write("notifications", "cancelAll"); }
    void ClearShown() override { file_->Write("notifications", "clearShown"); }
    void StartGameAnalytics() override { file_->Write("analytics", "startGameAnalytics"); }
    bool appEventsInitialized() const override { return appEventsReady_; }
    void InitializeAppEvents(std::function<void()> onInitialized) override {
        file_->Write("analytics", "initializeAppEvents");
        appEventsReady_ = true;
        if (onInitialized) onInitialized();
    }
    void ActivateApp() override { file_->Write("analytics", "activateApp"); }
    void LogAppEvent(const AppEvent& e) override {
        json fields = {{"name", e.name}, {"parameters", e.parameters}};
        if (e.valueToSum) fields["valueToSum"] = *e.valueToSum;
        file_->Write("analytics", "logAppEvent", fields);
    }
    std::string appEventsApiVersion() const override { return "request-log"; }

private:
    std::shared_ptr<RequestFile> file_;
    std::shared_ptr<Network> network_;
    std::shared_ptr<Device> device_;
    std::shared_ptr<AppControl> quit_;
    bool shareSheet_;
    bool appEventsReady_ = false;
};

}  // namespace

bool ServiceRequestLog::Install(Platform& platform, const std::string& path) {
    auto file = std::make_shared<RequestFile>(path);
    if (!file->ok()) {
        Debug::LogError("cannot write the services log " + path + "; check the folder exists");
        return false;
    }
    auto requests = std::make_shared<Requests>(file, platform.services());
    // Starts from the installed set, so a service left out here would still reach the device:
    // ServiceRequestLogTest.EveryServiceIsWrapped is there to fail on that.
    PlatformServices logged = platform.services();
    logged.urls = requests;
    logged.network = requests;
    logged.sharing = requests;
    logged.device = requests;
    logged.quit = requests;
    logged.haptics = requests;
    logged.notifications = requests;
    logged.analytics = requests;
    platform.Install(std::move(logged));
    return true;
}

}  // namespace engine
