#pragma once

#include <functional>
#include <string>

#include "engine/platform/AppEvent.h"

namespace engine {

// The analytics the application reports to: a game-analytics service that only needs to be
// started, and an app-event service (initialise, activation, events). Every body does
// nothing by default: where no service is there to report to, dropping events is right.
class Analytics {
public:
    virtual ~Analytics() = default;
    // Starts the game-analytics service.
    virtual void StartGameAnalytics() {}
    // True once the app-event service finished initialising.
    virtual bool appEventsInitialized() const { return true; }
    // Starts initialising the app-event service; `onInitialized` runs on the main thread
    // when it is ready (possibly frames later); by default at once.
    virtual void InitializeAppEvents(std::function<void()> onInitialized) {
        if (onInitialized) onInitialized();
    }
    // Reports the application as activated (brought to the foreground).
    virtual void ActivateApp() {}
    // Records one event.
    virtual void LogAppEvent([[maybe_unused]] const AppEvent& event) {}
    // The app-event service's API version text.
    virtual std::string appEventsApiVersion() const { return "none"; }
};

}  // namespace engine
