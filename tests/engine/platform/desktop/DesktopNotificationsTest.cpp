/*
 * Checks how a reminder becomes a systemd user timer that runs notify-send, and how failures are
 * reported. The notifications object gets its process runner, program lookup, bus check and clock
 * from the fixture, so no real command runs and the expected command line is fixed. Schedule needs
 * a user bus and notify-send before it starts anything; when one is absent, or the command fails,
 * it returns false and logs the reason.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/log/Debug.h"
#include "engine/platform/desktop/DesktopNotifications.h"
#include "managers/notifications/LocalNotificationScript.h"
#include "scenes/icons/NotificationIcon.h"
#include "support/FakeProcessRunner.h"
#include "support/TempDirectory.h"

namespace {

using engine::LogLevel;
using engine::desktop::DesktopNotifications;
using Argv = std::vector<std::string>;

class DesktopNotificationsTest : public ::testing::Test {
protected:
    // An empty missingBus means the bus is there; a text is the reason it is not. The lambdas
    // capture by value because they are called after Make has returned and its parameters are
    // gone.
    DesktopNotifications Make(std::optional<std::string> missingBus = std::nullopt,
                              bool notifySendInstalled = true) {
        return DesktopNotifications({
            .runner = runner,
            .iconDirectory = dir / "icons",
            .icons = {{"notification_icon", scenes::NotificationIcon::Draw(64)}},
            .findProgram = [=](const std::string& p) -> std::optional<std::string> {
                if (!notifySendInstalled) return std::nullopt;
                return "/usr/bin/" + p;
            },
            .missingUserBus = [=] { return missingBus; },
            .nowMs = [] { return 1234LL; },
        });
    }
    // Shared with the objects made by Make, so commands from several of them add up in one list.
    std::shared_ptr<testing_support::FakeProcessRunner> runner =
        std::make_shared<testing_support::FakeProcessRunner>();
    test::TempDirectory dir;
};

TEST_F(DesktopNotificationsTest, TheReminderIsATimerOfTheUserServiceManager) {
    auto notifications = Make();
    engine::LogCapture log;
    EXPECT_TRUE(notifications.Schedule(LocalNotificationScript::Reminder()));
    const std::string icon = (dir / "icons" / "notification_icon.png").string();
    ASSERT_EQ(runner->commands.size(), 1u);
    // The clock's 1234 becomes the unit's suffix. The "--" ends the options, so a title or message
    // starting with a dash is still taken as text.
    EXPECT_EQ(
        runner->commands[0],
        (Argv{"systemd-run", "--user", "--quiet", "--collect", "--unit=splotchly-reminder-1234",
              "--description=Splotchly reminder", "--on-active=7200s",
              "--timer-property=AccuracySec=1s", "/usr/bin/notify-send", "--app-name=Splotchly",
              "--icon=" + icon, "--", "Splotchly", "Notification Message 2"}));
    // The icon must be on disk by now, as notify-send reads it only when the timer fires;
    // file_size throws if it is absent.
    EXPECT_GT(std::filesystem::file_size(icon), 100u);
    EXPECT_TRUE(log.Contains("reminder scheduled in 7200s: Splotchly"));

    notifications.CancelAll();
    // The pattern matches by prefix, so reminders such as splotchly-reminder-1234 are stopped
    // without their names being remembered.
    EXPECT_EQ(runner->commands[1],
              (Argv{"systemctl", "--user", "stop", "splotchly-reminder-*.timer"}));
}

TEST_F(DesktopNotificationsTest, WhatCannotBeScheduledIsLoggedWithWhyAndReportedFalse) {
    {
        auto notifications = Make("no user bus in /run/user/0");
        engine::LogCapture log;
        EXPECT_FALSE(notifications.Schedule(LocalNotificationScript::Reminder()));
        EXPECT_TRUE(
            log.Contains("reminder not scheduled: no user bus in /run/user/0", LogLevel::Warning));
        notifications.CancelAll();
        // Without a bus neither Schedule nor CancelAll may start a process.
        EXPECT_TRUE(runner->commands.empty());
    }
    {
        auto notifications = Make(std::nullopt, false);
        engine::LogCapture log;
        EXPECT_FALSE(notifications.Schedule(LocalNotificationScript::Reminder()));
        EXPECT_TRUE(
            log.Contains("notify-send is missing (install libnotify-bin)", LogLevel::Warning));
    }
    {
        auto notifications = Make();
        // Here the command does start but exits with 1, and both the code and its error text must
        // reach the log.
        runner->results["systemd-run"] = {
            .started = true, .exitCode = 1, .error = "Failed to connect to bus"};
        engine::LogCapture log;
        EXPECT_FALSE(notifications.Schedule(LocalNotificationScript::Reminder()));
        EXPECT_TRUE(log.Contains(
            "reminder not scheduled: systemd-run exited with 1: Failed to connect to bus",
            LogLevel::Warning));
    }
}

}  // namespace
