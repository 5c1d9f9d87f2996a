#pragma once

#include "engine/platform/Notifications.h"

namespace engine::web {

// The reminder through the Notification API, where the player allows it. A page schedules
// nothing the browser keeps once the tab is closed, so a reminder shows only while the page is
// open, and the log says so once.
class WebNotifications final : public Notifications {
public:
    bool Schedule(const LocalNotification& notification) override;
    void CancelAll() override;
    void ClearShown() override;

private:
    bool toldOfClosedPage_ = false;
};

}  // namespace engine::web
