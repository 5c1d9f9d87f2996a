#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace testing_support {

// A device double for every platform service: records each request in order, answers from
// fields the test sets, and acts on nothing. Install() puts it behind engine.platform().
class RecordingPlatform final : public engine::UrlOpener,
                                public engine::Network,
                                public engine::Sharing,
                                public engine::Device,
                                public engine::AppControl,
                                public engine::Haptics,
                                public engine::Notifications,
                                public engine::Analytics {
public:
    // Makes a double and installs it for every service of `platform`.
    static std::shared_ptr<RecordingPlatform> Install(engine::Platform& platform);

    // --- Answers ---------------------------------------------------------------------------
    engine::NetworkReachability reachabilityAnswer =
        engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    bool openUrlAnswer = true;
    bool scheduleAnswer = true;
    bool shareSheet = true;
    std::string modelAnswer = "Test Phone";
    engine::DeviceType typeAnswer = engine::DeviceType::Handheld;
    std::string versionAnswer = "1.2.3";
    // When false, InitializeAppEvents keeps the callback until CompleteAppEventsInit().
    bool initializeAppEventsAtOnce = true;

    // --- What was asked, in order ------------------------------------------------------------
    // One line per request: "OpenUrl <url>", "ShareText", "Haptic heavy", "CancelAll", ...
    std::vector<std::string> calls;
    std::vector<std::string> openedUrls;
    std::vector<engine::ShareRequest> sharedTexts;
    std::vector<engine::ShareRequest> sharedImages;
    std::vector<engine::HapticKind> haptics;
    std::vector<engine::LocalNotification> scheduled;
    std::vector<engine::AppEvent> events;
    std::vector<bool> keepAwake;
    int reachabilityQueries = 0;

    // Runs the pending app-event initialisation callbacks.
    void CompleteAppEventsInit();
    // Number of request lines that start with `prefix`.
    int Count(const std::string& prefix) const;

    bool OpenUrl(std::string_view url) override;
    engine::NetworkReachability reachability() override;
    bool hasShareSheet() const override { return shareSheet; }
    void ShareText(const engine::ShareRequest& request) override;
    void ShareImage(const engine::ShareRequest& request, const engine::Texture& picture,
                    std::string_view pictureName) override;
    std::string model() override { return modelAnswer; }
    engine::DeviceType type() override { return typeAnswer; }
    std::string applicationVersion() override { return versionAnswer; }
    void KeepScreenAwake(bool awake) override;
    void Quit() override;
    void Play(engine::HapticKind kind) override;
    bool Schedule(const engine::LocalNotification& notification) override;
    void CancelAll() override;
    void ClearShown() override;
    void StartGameAnalytics() override;
    bool appEventsInitialized() const override { return appEventsReady_; }
    void InitializeAppEvents(std::function<void()> onInitialized) override;
    void ActivateApp() override;
    void LogAppEvent(const engine::AppEvent& event) override;
    std::string appEventsApiVersion() const override { return "test-1.0"; }

private:
    bool appEventsReady_ = false;
    std::vector<std::function<void()>> pendingInit_;
};

}  // namespace testing_support
