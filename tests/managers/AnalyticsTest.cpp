/*
 * Checks the order and number of analytics calls that reach the platform as the integrations wake,
 * start, pause, resume and shut down. A recording platform stands in for the real one and lists
 * each request as text, so a test compares the whole list. Activation depends on initialisation
 * having completed, which the recorder can hold back until told.
 */
#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "engine/platform/Platform.h"
#include "managers/analytics/AnalyticsStartupIntegration.h"
#include "managers/analytics/AppEventsIntegration.h"
#include "support/EngineFixture.h"
#include "support/RecordingPlatform.h"

namespace {

using Calls = std::vector<std::string>;

class AnalyticsTest : public testing_support::EngineFixture {
protected:
    AnalyticsTest() : device(testing_support::RecordingPlatform::Install(engine.platform())) {}
    std::shared_ptr<testing_support::RecordingPlatform> device;
};

TEST_F(AnalyticsTest, ASlowInitialisationIsStartedOnceAndReportsOneActivation) {
    // Holds the initialisation open until CompleteAppEventsInit, so that start and resume both
    // arrive while it is pending.
    device->initializeAppEventsAtOnce = false;
    engine::LogCapture log;
    Make("Analytics").AddComponent<AppEventsIntegration>();  // wake: initialise
    Frames(1);                                               // start: waits for it
    engine.SetApplicationPaused(true);
    engine.SetApplicationPaused(false);  // resume: waits too
    EXPECT_EQ(device->calls, (Calls{"InitializeAppEvents"}));
    device->CompleteAppEventsInit();
    // Start and resume both waited, yet completion reports one activation, not one for each.
    EXPECT_EQ(device->calls, (Calls{"InitializeAppEvents", "ActivateApp"}));
    EXPECT_TRUE(log.Contains("test-1.0"));
    // Once ready, every activation step reports.
    engine.SetApplicationPaused(true);
    engine.SetApplicationPaused(false);
    engine.Shutdown();
    // A pause, a resume and a shutdown after completion add two activations to the first.
    EXPECT_EQ(device->calls,
              (Calls{"InitializeAppEvents", "ActivateApp", "ActivateApp", "ActivateApp"}));
}

TEST_F(AnalyticsTest, WakeInitialisesStartActivatesAndTheGameAnalyticsStart) {
    engine::GameObject& holder = Make("Analytics");
    holder.AddComponent<AppEventsIntegration>();
    holder.AddComponent<AnalyticsStartupIntegration>();
    Frames(1);
    // Initialisation is not held back here, so two activations are already recorded after a single
    // frame.
    EXPECT_EQ(device->calls,
              (Calls{"InitializeAppEvents", "ActivateApp", "ActivateApp", "StartGameAnalytics"}));
}

TEST_F(AnalyticsTest, AdEventsCarryTheirPlacement) {
    Make("Analytics").AddComponent<AppEventsIntegration>();
    AppEventsIntegration::Ad_Reward_Shown_Event("reward_shown", "offline_x2");
    AppEventsIntegration::Ad_Interstitial_Shown_Event("interstitial_shown", "level_end");
    // Stops the test before the indexing below if an event is missing.
    ASSERT_EQ(device->events.size(), 2u);
    EXPECT_EQ(device->events[0].name, "reward_shown");
    EXPECT_FALSE(device->events[0].valueToSum.has_value());
    EXPECT_EQ(device->events[0].parameters,
              (std::map<std::string, std::string>{{"placement", "offline_x2"}}));
    EXPECT_EQ(device->events[1].parameters.at("placement"), "level_end");
}

}  // namespace
