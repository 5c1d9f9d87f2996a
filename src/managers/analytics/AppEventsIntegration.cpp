/*
 * Reports activation to the app-event service and logs ad placements through it. The lifecycle
 * steps go through Activate, which reports at once when the service is ready and otherwise begins
 * its initialisation. The static ad calls reach the service through instance, so a component must
 * have woken first.
 */
#include "managers/analytics/AppEventsIntegration.h"

#include "engine/log/Debug.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Engine.h"

void AppEventsIntegration::Awake() {
    instance = this;
    Activate();
}

void AppEventsIntegration::Start() {
    // Does nothing if the initialisation begun in Awake is still running.
    Activate();
    engine::Debug::Log(engine().platform().analytics().appEventsApiVersion());
}

void AppEventsIntegration::OnApplicationPause(bool pauseStatus) {
    // A false status is the return to the foreground.
    if (!pauseStatus) Activate();
}

void AppEventsIntegration::OnDestroy() { Activate(); }

void AppEventsIntegration::Activate() {
    engine::Analytics& analytics = engine().platform().analytics();
    if (analytics.appEventsInitialized()) {
        analytics.ActivateApp();
        return;
    }
    // A second initialisation would report a second activation for the same launch; the
    // one in flight reports it when it completes.
    if (initializing_) return;
    initializing_ = true;
    // The callback captures the service and not this component, so it does not depend on the
    // component still existing.
    analytics.InitializeAppEvents([&analytics] { analytics.ActivateApp(); });
}

void AppEventsIntegration::LogPlacementEvent(const std::string& eventName,
                                             const std::string& placement) {
    AppEventsIntegration* self = instance.Get();
    // Without a living component there is no way to the engine, so the event is dropped with a
    // warning.
    if (self == nullptr) {
        engine::Debug::LogWarning("app event " + eventName +
                                  " not logged: no AppEventsIntegration in the scene");
        return;
    }
    self->engine().platform().analytics().LogAppEvent(
        {.name = eventName, .valueToSum = std::nullopt, .parameters = {{"placement", placement}}});
}

void AppEventsIntegration::Ad_Reward_Shown_Event(const std::string& eventName,
                                                 const std::string& placement) {
    LogPlacementEvent(eventName, placement);
}

void AppEventsIntegration::Ad_Interstitial_Shown_Event(const std::string& eventName,
                                                       const std::string& placement) {
    LogPlacementEvent(eventName, placement);
}
