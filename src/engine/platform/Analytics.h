#pragma once

#include <functional>
#include <string>

#include "engine/platform/AppEvent.h"

namespace engine {

// The analytics the application reports to: a game-analytics service that only needs to be
// started, and an app-event service (initialise, activation, events).
class Analytics {
public:
    virtual ~Analytics() = default;
    // Starts the game-analytics service.
    virtual void StartGameAnalytics() = 0;
    // True once the app-event service finished initialising.
    virtual bool appEventsInitialized() const = 0;
    // Starts initialising the app-event service; `onInitialized` runs on the main thread
    // when it is ready (possibly frames later).
    virtual void InitializeAppEvents(std::function<void()> onInitialized) = 0;
    // Reports the application as activated (brought to the foreground).
    virtual void ActivateApp() = 0;
    // Records one event.
    virtual void LogAppEvent(const AppEvent& event) = 0;
    // The app-event service's API version text.
    virtual std::string appEventsApiVersion() const = 0;
};

}  // namespace engine
