#pragma once

#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

// Keeps the app-event analytics informed that the application is active: the activation step
// runs when the component wakes, before its first frame, on every return from the background
// and when it is destroyed. The service is initialised once per launch; activation steps
// while it initialises wait for it and are reported once it is ready.
class AppEventsIntegration : public engine::Component {
public:
    // The last component of this kind that woke.
    static inline engine::Ref<AppEventsIntegration> instance;

    // A rewarded video was shown at `placement`.
    static void Ad_Reward_Shown_Event(const std::string& eventName, const std::string& placement);
    // An interstitial was shown at `placement`.
    static void Ad_Interstitial_Shown_Event(const std::string& eventName,
                                            const std::string& placement);

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnDestroy() override;

private:
    void Activate();
    static void LogPlacementEvent(const std::string& eventName, const std::string& placement);
    bool initializing_ = false;
};
