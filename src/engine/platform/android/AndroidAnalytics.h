#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Analytics.h"
#include "engine/platform/android/Jni.h"

namespace engine::android {

// Analytics through the app's Java bridge class (named at install), whose
// static methods the real SDKs fill in on a device: startGameAnalytics, initializeAppEvents,
// isAppEventsInitialized, activateApp, logAppEvent and apiVersion. The bridge reports the end
// of an initialisation by isAppEventsInitialized turning true, which Step polls each frame.
class AndroidAnalytics final : public Analytics {
public:
    // `bridgeClass`: the bridge's class in JNI spelling ("com/example/Analytics").
    AndroidAnalytics(std::shared_ptr<Jni> jni, std::string bridgeClass);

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
    std::string bridgeClass_;
    bool requested_ = false;
    std::vector<std::function<void()>> waiting_;
};

}  // namespace engine::android
