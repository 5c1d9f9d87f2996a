#pragma once

#include "engine/platform/LocalNotification.h"

namespace engine {

// Local notifications: scheduled by the application, shown by the system.
class Notifications {
public:
    virtual ~Notifications() = default;
    // Schedules one notification; false, with the reason logged, when it was not scheduled.
    virtual bool Schedule(const LocalNotification& notification) = 0;
    // Removes every pending (scheduled, not yet shown) notification of the application.
    virtual void CancelAll() = 0;
    // Removes the application's notifications already shown.
    virtual void ClearShown() = 0;
};

}  // namespace engine
