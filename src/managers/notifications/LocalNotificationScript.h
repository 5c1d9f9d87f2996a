#pragma once

#include <string>

#include "engine/object/Component.h"
#include "engine/platform/LocalNotification.h"

// The reminder notification. Pending notifications are cancelled and shown ones cleared when
// the game starts and whenever it comes back to the foreground; one reminder is scheduled
// when the component is torn down (the scene closing or the application quitting) and the
// "Notification" preference is 0 (on). Going to the background schedules nothing.
class LocalNotificationScript : public engine::Component {
public:
    static constexpr int NOTIFICATION_TIME_1 = 1;
    static constexpr int NOTIFICATION_TIME_2 = 2;
    static constexpr int NOTIFICATION_TIME_3 = 6;
    static inline const std::string NOTIFICATION_MESSAGE_2 = "Notification Message 2";
    static inline const std::string NOTIFICATION_MESSAGE_3 = "Notification Message 3";
    // The icon the notification shows, as the application packages it.
    static inline const std::string NOTIFICATION_ICON = "notification_icon";

    // The reminder: two hours from now, the game's name, message 2, a lime background.
    static engine::LocalNotification Reminder();
    // Schedules the reminder with the device.
    void ScheduleNotification();

protected:
    void Start() override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnDestroy() override;

private:
    void CancelAndClear();
};
