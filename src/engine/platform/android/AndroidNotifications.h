#pragma once

#include <memory>
#include <string>

#include "engine/platform/Notifications.h"
#include "engine/platform/android/Jni.h"

namespace engine::android {

// The reminder as an alarm: the system wakes the app's reminder receiver (a broadcast receiver
// packaged with the app) when the delay is over, even after the game has quit, and the
// receiver posts the notification from the extras. Cancelling cancels that alarm; clearing
// removes the app's shown notifications.
class AndroidNotifications final : public Notifications {
public:
    // `receiverClass`: the receiver's class in JNI spelling ("com/example/ReminderReceiver").
    AndroidNotifications(std::shared_ptr<Jni> jni, std::string receiverClass);

    bool Schedule(const LocalNotification& notification) override;
    void CancelAll() override;
    void ClearShown() override;

private:
    // The broadcast the alarm sends, with the notification's extras when given.
    LocalRef Broadcast(const LocalNotification* notification);
    LocalRef SystemService(const char* name);

    std::shared_ptr<Jni> jni_;
    std::string receiverClass_;
};

}  // namespace engine::android
