/*
 * Turns each platform request into a line in the shared call list, mostly with its arguments in a
 * typed list beside it, and replies from preset answers. App-event initialisation is the one
 * request with a delayed effect: its callbacks queue up until completion is triggered, either at
 * once or by the test.
 */
#include "support/RecordingPlatform.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace testing_support {

// All eight services share ownership of one object, so requests to different services land in one
// list in their true order.
std::shared_ptr<RecordingPlatform> RecordingPlatform::Install(engine::Platform& platform) {
    auto d = std::make_shared<RecordingPlatform>();
    platform.Install({.urls = d,
                      .network = d,
                      .sharing = d,
                      .device = d,
                      .quit = d,
                      .haptics = d,
                      .notifications = d,
                      .analytics = d});
    return d;
}

void RecordingPlatform::CompleteAppEventsInit() {
    // Set before the callbacks run, so they already see initialisation as done.
    appEventsReady_ = true;
    // The list is moved out first, since a callback may ask for initialisation again and grow the
    // member during the loop.
    auto pending = std::move(pendingInit_);
    pendingInit_.clear();
    for (auto& done : pending)
        if (done) done();
}

int RecordingPlatform::Count(const std::string& prefix) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) {
        // A line shorter than the prefix does not match. After one ShareText and one ShareImage,
        // "Share" gives 2; an empty prefix counts every line.
        return c.compare(0, prefix.size(), prefix) == 0;
    }));
}

bool RecordingPlatform::OpenUrl(std::string_view url) {
    calls.push_back("OpenUrl " + std::string(url));
    openedUrls.emplace_back(url);
    return openUrlAnswer;
}

engine::NetworkReachability RecordingPlatform::reachability() {
    // Queries are only counted and add no line to the call list.
    ++reachabilityQueries;
    return reachabilityAnswer;
}

void RecordingPlatform::ShareText(const engine::ShareRequest& request) {
    calls.emplace_back("ShareText");
    sharedTexts.push_back(request);
}

void RecordingPlatform::ShareImage(const engine::ShareRequest& request, const engine::Texture&,
                                   std::string_view pictureName) {
    calls.push_back("ShareImage " + std::string(pictureName));
    sharedImages.push_back(request);
}

void RecordingPlatform::KeepScreenAwake(bool awake) {
    calls.emplace_back(awake ? "KeepScreenAwake on" : "KeepScreenAwake off");
    keepAwake.push_back(awake);
}

void RecordingPlatform::Quit() { calls.emplace_back("Quit"); }

void RecordingPlatform::Play(engine::HapticKind kind) {
    calls.push_back("Haptic " + std::string(engine::HapticKindName(kind)));
    haptics.push_back(kind);
}

bool RecordingPlatform::Schedule(const engine::LocalNotification& notification) {
    calls.emplace_back("Schedule");
    // Recorded even when the answer is a refusal.
    scheduled.push_back(notification);
    return scheduleAnswer;
}

void RecordingPlatform::CancelAll() { calls.emplace_back("CancelAll"); }
void RecordingPlatform::ClearShown() { calls.emplace_back("ClearShown"); }
void RecordingPlatform::StartGameAnalytics() { calls.emplace_back("StartGameAnalytics"); }

void RecordingPlatform::InitializeAppEvents(std::function<void()> onInitialized) {
    calls.emplace_back("InitializeAppEvents");
    // Queued before completion is triggered, so the immediate path runs this callback too.
    pendingInit_.push_back(std::move(onInitialized));
    if (initializeAppEventsAtOnce) CompleteAppEventsInit();
}

void RecordingPlatform::ActivateApp() { calls.emplace_back("ActivateApp"); }

void RecordingPlatform::LogAppEvent(const engine::AppEvent& event) {
    calls.push_back("LogAppEvent " + event.name);
    events.push_back(event);
}

}  // namespace testing_support
