/*
 * Clears reminders while the game is in use and schedules a new one as the component is destroyed.
 * Start and the return to the foreground share CancelAndClear, so an old reminder does not linger
 * once the player is back.
 */
#include "managers/notifications/LocalNotificationScript.h"

#include <cstdint>

#include "core/data/Constants.h"
#include "core/data/DataManager.h"
#include "engine/log/Debug.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Engine.h"

namespace {

// 0 means notifications are on; no screen of the game changes it.
bool NotificationsOn() { return DataManager::GetInt(Constants::NOTIFICATION) == 0; }

}  // namespace

engine::LocalNotification LocalNotificationScript::Reminder() {
    engine::LocalNotification n;
    // In single precision, as the offline limit is a float elsewhere: 7,200,000 ms exactly.
    n.delayMs = static_cast<std::int64_t>(
        static_cast<float>(Constants::MAX_TIME_REQUIRED_FOR_OFFLINE_IN_SECOND) * 1000.0f);
    n.title = Constants::APP_NAME;
    n.message = NOTIFICATION_MESSAGE_2;
    n.background = engine::Color32{173, 228, 33, 255};
    n.bigIcon = NOTIFICATION_ICON;
    n.smallIcon = NOTIFICATION_ICON;
    return n;
}

void LocalNotificationScript::ScheduleNotification() {
    engine().platform().notifications().Schedule(Reminder());
}

void LocalNotificationScript::CancelAndClear() {
    auto& notifications = engine().platform().notifications();
    // Two steps are needed: the first drops reminders still pending, the second removes those
    // already shown.
    notifications.CancelAll();
    notifications.ClearShown();
}

void LocalNotificationScript::Start() { CancelAndClear(); }

void LocalNotificationScript::OnApplicationPause(bool pauseStatus) {
    engine::Debug::Log(std::string("Notification Script Pause Status: ") +
                       (pauseStatus ? "True" : "False"));
    if (pauseStatus) {
        // On the way to the background, notifications are removed only if the preference is off;
        // otherwise they are left as they are.
        if (!NotificationsOn()) CancelAndClear();
    } else {
        CancelAndClear();
    }
}

void LocalNotificationScript::OnDestroy() {
    // The preference is read at this moment, so its latest stored value decides.
    if (NotificationsOn()) ScheduleNotification();
}
