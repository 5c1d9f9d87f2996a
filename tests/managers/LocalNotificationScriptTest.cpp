/*
 * Follows the notification script from start through pause and resume to quit and checks the
 * requests it makes. Starting cancels and clears what is pending, and quitting schedules one
 * reminder if the preference allows it. In the stored preference 0 means on and 1 means off.
 */
#include <gtest/gtest.h>

#include "core/data/Constants.h"
#include "core/data/DataManager.h"
#include "engine/log/Debug.h"
#include "engine/platform/Platform.h"
#include "managers/notifications/LocalNotificationScript.h"
#include "support/BoundStore.h"
#include "support/EngineFixture.h"
#include "support/RecordingPlatform.h"

namespace {

using Calls = std::vector<std::string>;

class LocalNotificationScriptTest : public testing_support::EngineFixture {
protected:
    LocalNotificationScriptTest()
        : device(testing_support::RecordingPlatform::Install(engine.platform())) {}
    // Writes the preference before the component exists, so the script finds it whenever it first
    // looks, then runs one frame for its start.
    void StartScript(int notificationPref) {
        DataManager::SetInt(Constants::NOTIFICATION, notificationPref);
        script = Make("LocalNotificationScript").AddComponent<LocalNotificationScript>();
        Frames(1);
    }
    test::BoundStore store;
    std::shared_ptr<testing_support::RecordingPlatform> device;
    engine::Ref<LocalNotificationScript> script;
};

TEST_F(LocalNotificationScriptTest,
       QuittingWithNotificationsOnSchedulesTheReminderAfterTheStartsCancel) {
    StartScript(0);
    EXPECT_EQ(device->calls, (Calls{"CancelAll", "ClearShown"}));
    engine.Shutdown();
    EXPECT_EQ(device->calls, (Calls{"CancelAll", "ClearShown", "Schedule"}));
    ASSERT_EQ(device->scheduled.size(), 1u);
    const engine::LocalNotification& n = device->scheduled[0];
    // Two hours in milliseconds: 2 * 3600 * 1000.
    EXPECT_EQ(n.delayMs, 7'200'000);
    EXPECT_EQ(n.title, "Splotchly");
    EXPECT_EQ(n.message, "Notification Message 2");
    EXPECT_EQ(n.background, (engine::Color32{173, 228, 33, 255}));
    EXPECT_EQ(n.bigIcon, "notification_icon");
    EXPECT_EQ(n.smallIcon, "notification_icon");
    EXPECT_TRUE(n.actions.empty());
}

TEST_F(LocalNotificationScriptTest, PausingSchedulesNothingAndResumingCancelsAndClears) {
    StartScript(0);
    // Removes the cancel and clear made at start, so the checks below see only pause and resume.
    device->calls.clear();
    engine::LogCapture log;
    engine.SetApplicationPaused(true);
    EXPECT_TRUE(device->calls.empty());
    engine.SetApplicationPaused(false);
    EXPECT_EQ(device->calls, (Calls{"CancelAll", "ClearShown"}));
    EXPECT_TRUE(log.Contains("Notification Script Pause Status: True"));
    EXPECT_TRUE(log.Contains("Notification Script Pause Status: False"));
}

TEST_F(LocalNotificationScriptTest, WithNotificationsOffPauseCancelsAndQuitSchedulesNothing) {
    StartScript(1);
    device->calls.clear();
    engine.SetApplicationPaused(true);
    // With notifications off the pause itself cancels, whereas with them on it makes no request.
    EXPECT_EQ(device->calls, (Calls{"CancelAll", "ClearShown"}));
    engine.Shutdown();
    // Counts only the scheduling, so other requests made at quit would not matter here.
    EXPECT_EQ(device->Count("Schedule"), 0);
}

}  // namespace
