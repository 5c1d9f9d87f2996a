#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/platform/Analytics.h"
#include "engine/platform/android/Jni.h"

namespace engine::android {

// Analytics through the game's Java bridge class, com.splotchly.platform.Analytics, whose
// static methods the real SDKs fill in on a device: startGameAnalytics, initializeAppEvents,
// isAppEventsInitialized, activateApp, logAppEvent and apiVersion. The bridge reports the end
// of an initialisation by isAppEventsInitialized turning true, which Step polls each frame.
class AndroidAnalytics final : public Analytics {
public:
    static constexpr const char* kBridgeClass = "com/splotchly/platform/Analytics";

    explicit AndroidAnalytics(std::shared_ptr<Jni> jni);

    void StartGameAnalytics() override;
    bool appEventsInitialized() const override;
    void InitializeAppEvents(std::function<void()> onInitialized) override;
    void ActivateApp() override;
    void LogAppEvent(const AppEvent& event) override;
    std::string appEventsApiVersion() const override;

    // Runs the waiting initialisation callbacks once the bridge is ready.
    void Step();

private:
    void CallStatic(const char* name);

    std::shared_ptr<Jni> jni_;
    bool requested_ = false;
    std::vector<std::function<void()>> waiting_;
};

}  // namespace engine::android
