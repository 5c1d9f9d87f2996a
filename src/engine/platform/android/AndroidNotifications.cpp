/*
 * Sets, cancels and clears the game's reminder through Android's alarm and notification services.
 * Schedule has Broadcast build a pending intent for the receiver class, with the notification's
 * content as extras, and hands it to the alarm service; CancelAll builds the same one without
 * extras so that the alarm service can match it. Broadcast and SystemService return an empty
 * reference when a step fails, and their callers stop there. The pending intents differ only in
 * extras, so at most one reminder is waiting at a time.
 */
#include "engine/platform/android/AndroidNotifications.h"

#include "engine/log/Debug.h"

namespace engine::android {
namespace {

// android.app.PendingIntent.FLAG_UPDATE_CURRENT | FLAG_IMMUTABLE: one reminder, replaced by a
// later one, whose extras no other app may change.
constexpr jint kPendingFlags = 0x08000000 | 0x04000000;
// android.app.AlarmManager.ELAPSED_REALTIME_WAKEUP: a delay from now that a clock change
// does not move.
constexpr jint kElapsedRealtimeWakeup = 2;

}  // namespace

AndroidNotifications::AndroidNotifications(std::shared_ptr<Jni> jni, std::string receiverClass)
    : jni_(std::move(jni)), receiverClass_(std::move(receiverClass)) {}

// Asks the activity for a system service by name. Android answers null, without an exception, for
// a service it does not have, so callers test the result as well.
LocalRef AndroidNotifications::SystemService(const char* name) {
    JNIEnv* env = jni_->env();
    LocalRef activityClass(env, env->GetObjectClass(jni_->activity()));
    const jmethodID getSystemService = env->GetMethodID(
        activityClass.as<jclass>(), "getSystemService", "(Ljava/lang/String;)Ljava/lang/Object;");
    LocalRef service(
        env, env->CallObjectMethod(jni_->activity(), getSystemService, jni_->String(name).get()));
    if (jni_->Failed(std::string("finding the ") + name + " service")) return {env, nullptr};
    return service;
}

// With a null notification the intent carries no extras, which is enough to identify the alarm
// when cancelling.
LocalRef AndroidNotifications::Broadcast(const LocalNotification* n) {
    JNIEnv* env = jni_->env();
    LocalRef intentClass = jni_->Class("android/content/Intent");
    LocalRef receiverClass = jni_->Class(receiverClass_.c_str());
    LocalRef pendingClass = jni_->Class("android/app/PendingIntent");
    if (!intentClass || !receiverClass || !pendingClass) return {env, nullptr};
    const auto cls = intentClass.as<jclass>();
    const jmethodID init =
        env->GetMethodID(cls, "<init>", "(Landroid/content/Context;Ljava/lang/Class;)V");
    // The intent names the receiver's class, so it goes to that receiver alone and needs no action
    // string.
    LocalRef intent(env, env->NewObject(cls, init, jni_->activity(), receiverClass.get()));
    if (jni_->Failed("making the reminder intent")) return {env, nullptr};
    if (n != nullptr) {
        const jmethodID putText = env->GetMethodID(
            cls, "putExtra", "(Ljava/lang/String;Ljava/lang/String;)Landroid/content/Intent;");
        const jmethodID putInt =
            env->GetMethodID(cls, "putExtra", "(Ljava/lang/String;I)Landroid/content/Intent;");
        auto text = [&](const char* key, const std::string& value) {
            // putExtra returns the intent itself, which JNI hands over as a new local reference;
            // it is held in a LocalRef instead of being dropped.
            LocalRef self(env, env->CallObjectMethod(intent.get(), putText, jni_->String(key).get(),
                                                     jni_->String(value).get()));
            return !jni_->Failed("filling the reminder intent");
        };
        // The chain stops at the first extra that fails, so no further one is tried after an
        // error.
        if (!text("title", n->title) || !text("message", n->message) ||
            !text("bigIcon", n->bigIcon) || !text("smallIcon", n->smallIcon))
            return {env, nullptr};
        const auto& c = n->background;
        // Android packs a color with alpha in the top byte, then red, green and blue: a=255,
        // r=255, g=128, b=0 gives 0xFFFF8000. The channels are widened to unsigned first, because
        // shifting an int by 24 could run into its sign bit.
        const auto argb =
            static_cast<jint>((std::uint32_t{c.a} << 24) | (std::uint32_t{c.r} << 16) |
                              (std::uint32_t{c.g} << 8) | c.b);
        LocalRef self(
            env, env->CallObjectMethod(intent.get(), putInt, jni_->String("color").get(), argb));
        if (jni_->Failed("filling the reminder intent")) return {env, nullptr};
    }
    const jmethodID getBroadcast = env->GetStaticMethodID(
        pendingClass.as<jclass>(), "getBroadcast",
        "(Landroid/content/Context;ILandroid/content/Intent;I)Landroid/app/PendingIntent;");
    // Request code 0 is the same for every call. Together with the same receiver it makes Android
    // treat each result as one pending intent, which lets a second Schedule replace the first and
    // CancelAll find it. A different code per reminder would break both.
    LocalRef pending(
        env, env->CallStaticObjectMethod(pendingClass.as<jclass>(), getBroadcast, jni_->activity(),
                                         0, intent.get(), kPendingFlags));
    if (jni_->Failed("making the reminder's pending intent")) return {env, nullptr};
    return pending;
}

bool AndroidNotifications::Schedule(const LocalNotification& n) {
    JNIEnv* env = jni_->env();
    LocalRef pending = Broadcast(&n);
    LocalRef alarms = SystemService("alarm");
    LocalRef clockClass = jni_->Class("android/os/SystemClock");
    if (!pending || !alarms || !clockClass) {
        Debug::LogWarning("reminder not scheduled: the alarm could not be set up (see above)");
        return false;
    }
    const jmethodID elapsed =
        env->GetStaticMethodID(clockClass.as<jclass>(), "elapsedRealtime", "()J");
    // The alarm type counts milliseconds since boot, sleep included, so the start must come from
    // elapsedRealtime and not from the wall clock.
    const jlong now = env->CallStaticLongMethod(clockClass.as<jclass>(), elapsed);
    if (jni_->Failed("reading the clock")) return false;
    LocalRef alarmClass(env, env->GetObjectClass(alarms.get()));
    const jmethodID set =
        env->GetMethodID(alarmClass.as<jclass>(), "set", "(IJLandroid/app/PendingIntent;)V");
    // The trigger is an absolute time on that clock: at 5,000,000 with a delay of 60,000 the alarm
    // is set for 5,060,000. Android may deliver an alarm made with set somewhat later than asked.
    env->CallVoidMethod(alarms.get(), set, kElapsedRealtimeWakeup, now + n.delayMs, pending.get());
    if (jni_->Failed("setting the reminder's alarm")) {
        Debug::LogWarning("reminder not scheduled: the alarm was refused");
        return false;
    }
    return true;
}

void AndroidNotifications::CancelAll() {
    JNIEnv* env = jni_->env();
    LocalRef pending = Broadcast(nullptr);  // matches the scheduled one: extras do not count
    LocalRef alarms = SystemService("alarm");
    if (!pending || !alarms) return;
    LocalRef alarmClass(env, env->GetObjectClass(alarms.get()));
    const jmethodID cancel =
        env->GetMethodID(alarmClass.as<jclass>(), "cancel", "(Landroid/app/PendingIntent;)V");
    // Removes the alarm whose pending intent matches; with no reminder waiting, nothing changes.
    env->CallVoidMethod(alarms.get(), cancel, pending.get());
    jni_->Failed("cancelling the reminder");
}

// Touches only notifications already on display. A reminder still waiting as an alarm stays set
// and will appear later unless CancelAll is called too.
void AndroidNotifications::ClearShown() {
    JNIEnv* env = jni_->env();
    LocalRef manager = SystemService("notification");
    if (!manager) return;
    LocalRef managerClass(env, env->GetObjectClass(manager.get()));
    const jmethodID cancelAll = env->GetMethodID(managerClass.as<jclass>(), "cancelAll", "()V");
    env->CallVoidMethod(manager.get(), cancelAll);
    jni_->Failed("clearing shown notifications");
}

}  // namespace engine::android
