/*
 * Stands between the game and the installed services and records what the game asks for. Open puts
 * one Requests object into every service field; a request then passes from Requests to
 * RequestFile, which adds the service and request names, and on to ServiceRequestLog::Write, which
 * appends the line and flushes it. Questions about the network and the device go to the services
 * that were installed before. The first failure stays in failure_, which stops further writing and
 * is what Finish reports.
 */
#include "engine/platform/ServiceRequestLog.h"

#include <cerrno>
#include <cstring>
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

// The lines go through the log itself.
class RequestFile {
public:
    explicit RequestFile(std::shared_ptr<ServiceRequestLog> log) : log_(std::move(log)) {}
    // The fields are merged over the two fixed keys, so a field called "service" or "request"
    // would replace the one set here.
    void Write(std::string_view service, std::string_view request, json fields = json::object()) {
        json line = {{"service", service}, {"request", request}};
        line.update(fields);
        // Indent -1 keeps the object on one line, and JSON escapes line breaks inside strings, so
        // one request is one line. The replace handler puts U+FFFD where text is not valid UTF-8;
        // the default handler would throw.
        log_->Write(line.dump(-1, ' ', false, json::error_handler_t::replace));
    }

private:
    std::shared_ptr<ServiceRequestLog> log_;
};

// One object implements every service interface, so Open can place the same pointer in each field
// and all requests share one file in the order they were made.
class Requests final : public UrlOpener,
                       public Network,
                       public Sharing,
                       public Device,
                       public AppControl,
                       public Haptics,
                       public Notifications,
                       public Analytics {
public:
    // The sharing service must be present, as it is asked here once; only its answer is kept,
    // because shares are recorded and not passed on. Network, device and quit are kept whole,
    // since later calls go through to them.
    Requests(std::shared_ptr<RequestFile> file, const PlatformServices& before)
        : file_(std::move(file)),
          network_(before.network),
          device_(before.device),
          quit_(before.quit),
          shareSheet_(before.sharing->hasShareSheet()) {}

    bool OpenUrl(std::string_view url) override {
        // allowMarket keeps its default of false, so a market link counts as refused here.
        if (!UrlPolicy::IsOpenable(url)) {
            Debug::LogWarning(UrlPolicy::RefusalLine(url));
            return false;
        }
        file_->Write("urls", "open", {{"url", url}});
        // Answers as if the system had taken the link, so the game goes on as it would after a
        // successful open.
        return true;
    }
    NetworkReachability reachability() override { return network_->reachability(); }
    bool hasShareSheet() const override { return shareSheet_; }
    void ShareText(const ShareRequest& r) override {
        file_->Write("sharing", "text",
                     {{"text", r.text}, {"subject", r.subject}, {"chooser", r.chooserTitle}});
    }
    void ShareImage(const ShareRequest& r, const Texture& picture, std::string_view name) override {
        // The picture is recorded by name and size; its pixels are not written.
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
        // Written and flushed before the real quit, so the line is in the file however quickly the
        // application ends.
        file_->Write("app", "quit");
        quit_->Quit();
    }
    void Play(HapticKind kind) override {
        file_->Write("haptics", "play", {{"kind", HapticKindName(kind)}});
    }
    bool Schedule(const LocalNotification& n) override {
        const auto& c = n.background;
        // The background is an array in the order r, g, b, a: opaque red is [255,0,0,255].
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
        // Set before the callback, which runs inside this call, so a callback that asks
        // appEventsInitialized already gets true.
        appEventsReady_ = true;
        if (onInitialized) onInitialized();
    }
    void ActivateApp() override { file_->Write("analytics", "activateApp"); }
    void LogAppEvent(const AppEvent& e) override {
        json fields = {{"name", e.name}, {"parameters", e.parameters}};
        // The key is left out when the event carries no value, which keeps "no value" apart from a
        // value of 0.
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

// An existing file is emptied, and binary mode keeps each line end a single byte on every
// platform. A failed open does not throw: it fills failure_, which Open sees through ok().
ServiceRequestLog::ServiceRequestLog(const std::string& path)
    : path_(path), out_(path, std::ios::trunc | std::ios::binary) {
    if (!out_) failure_ = std::strerror(errno);
}

void ServiceRequestLog::Write(std::string_view line) {
    if (!failure_.empty() || finished_) return;
    out_ << line << '\n';
    // Flushing per line makes a write error show at the line that met it, and keeps the lines
    // already written if the game crashes later.
    out_.flush();
    if (!out_) {
        failure_ = std::strerror(errno);
        Debug::LogError("services log: cannot write " + path_ + " (" + failure_ +
                        "); no further requests are recorded");
    }
}

// May be called more than once: only the first call closes the file, and later ones repeat the
// result. Once finished, Write ignores further lines. An earlier write error is kept in preference
// to one from the close, and `error` is untouched on success.
bool ServiceRequestLog::Finish(std::string& error) {
    if (!finished_) {
        finished_ = true;
        out_.close();
        if (failure_.empty() && out_.fail()) failure_ = std::strerror(errno);
    }
    if (failure_.empty()) return true;
    error = "the services log " + path_ + " could not be written (" + failure_ + ")";
    return false;
}

std::shared_ptr<ServiceRequestLog> ServiceRequestLog::Open(Platform& platform,
                                                           const std::string& path) {
    auto log = std::make_shared<ServiceRequestLog>(path);
    if (!log->ok()) {
        Debug::LogError("cannot write the services log " + path + "; check the folder exists");
        return nullptr;
    }
    // The services are read before the install below, so Requests forwards to the earlier backends
    // and not to itself.
    auto requests =
        std::make_shared<Requests>(std::make_shared<RequestFile>(log), platform.services());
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
    return log;
}

bool ServiceRequestLog::Install(Platform& platform, const std::string& path) {
    // Dropping the returned pointer does not close the log: the installed services share ownership
    // of it through RequestFile.
    return Open(platform, path) != nullptr;
}

}  // namespace engine
