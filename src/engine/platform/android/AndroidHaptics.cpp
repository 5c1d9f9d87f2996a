/*
 * Plays a haptic by one of two routes. Play asks FeedbackConstant for a view constant: a kind that
 * has one goes to the activity's decor view, the others become a vibrator waveform built from
 * RumblePattern's pulses. Both routes look up their Java objects afresh on each call and give up
 * quietly when one is not there.
 */
#include "engine/platform/android/AndroidHaptics.h"

#include <vector>

#include "engine/platform/RumblePattern.h"

namespace engine::android {
namespace {

// android.view.HapticFeedbackConstants.
constexpr int kLongPress = 0;
constexpr int kVirtualKey = 1;
constexpr int kKeyboardTap = 3;
constexpr int kClockTick = 4;

}  // namespace

AndroidHaptics::AndroidHaptics(std::shared_ptr<Jni> jni) : jni_(std::move(jni)) {}

int AndroidHaptics::FeedbackConstant(HapticKind kind) {
    switch (kind) {
        case HapticKind::Light:
            return kKeyboardTap;
        case HapticKind::Medium:
            return kVirtualKey;
        case HapticKind::Heavy:
            return kLongPress;
        case HapticKind::Selection:
            return kClockTick;
        // -1 lies outside the constants used here and tells Play to take the waveform route. A
        // kind added to the enum lands here too until it gets a case.
        default:
            return -1;
    }
}

void AndroidHaptics::Play(HapticKind kind) {
    const int constant = FeedbackConstant(kind);
    // The test has to include 0: Heavy maps to kLongPress, which is 0, and would otherwise go to
    // the vibrator.
    if (constant >= 0)
        Feedback(constant);
    else
        Waveform(kind);
}

// Walks from the activity to its window, to the decor view, and has that view perform the
// feedback. Each object is tested before the next step, because calling a method on a null
// reference is not allowed in JNI.
void AndroidHaptics::Feedback(int constant) {
    JNIEnv* env = jni_->env();
    LocalRef activityClass(env, env->GetObjectClass(jni_->activity()));
    const jmethodID getWindow =
        env->GetMethodID(activityClass.as<jclass>(), "getWindow", "()Landroid/view/Window;");
    LocalRef window(env, env->CallObjectMethod(jni_->activity(), getWindow));
    if (jni_->Failed("finding the window for haptics") || !window) return;
    LocalRef windowClass(env, env->GetObjectClass(window.get()));
    const jmethodID getDecorView =
        env->GetMethodID(windowClass.as<jclass>(), "getDecorView", "()Landroid/view/View;");
    LocalRef view(env, env->CallObjectMethod(window.get(), getDecorView));
    if (jni_->Failed("finding the view for haptics") || !view) return;
    LocalRef viewClass(env, env->GetObjectClass(view.get()));
    const jmethodID perform =
        env->GetMethodID(viewClass.as<jclass>(), "performHapticFeedback", "(I)Z");
    // The boolean result is dropped, so feedback the view declines, for instance because it is
    // turned off, passes without a log line from here.
    env->CallBooleanMethod(view.get(), perform, constant);
    jni_->Failed("playing a haptic");
}

void AndroidHaptics::Waveform(HapticKind kind) {
    // The pulse train as alternating off/on timings (the waveform starts with an off time)
    // and amplitudes 0..255 from the stronger motor's strength.
    std::vector<jlong> timings;
    std::vector<jint> amplitudes;
    // Success, with pulses of 50 ms, a 70 ms gap and 80 ms, gives timings 0, 50, 70, 0, 80 and
    // amplitudes 0, 112, 0, 0, 192. Each entry carries its own amplitude, so two silent entries in
    // a row are fine. Both vectors must grow together, as one length serves both arrays below.
    for (const auto& pulse : RumblePattern::For(kind)) {
        timings.push_back(0);
        amplitudes.push_back(0);
        timings.push_back(pulse.durationMs);
        // Dropping the low byte maps 0..65535 to 0..255, the top of the range Android accepts:
        // 0xFFFF gives 255, 0x7000 gives 112.
        amplitudes.push_back(std::max(pulse.lowFrequency, pulse.highFrequency) >> 8);
        if (pulse.gapMs > 0) {
            timings.push_back(pulse.gapMs);
            amplitudes.push_back(0);
        }
    }
    JNIEnv* env = jni_->env();
    LocalRef activityClass(env, env->GetObjectClass(jni_->activity()));
    const jmethodID getSystemService = env->GetMethodID(
        activityClass.as<jclass>(), "getSystemService", "(Ljava/lang/String;)Ljava/lang/Object;");
    LocalRef vibrator(env, env->CallObjectMethod(jni_->activity(), getSystemService,
                                                 jni_->String("vibrator").get()));
    if (jni_->Failed("finding the vibrator") || !vibrator) return;
    LocalRef vibratorClass = jni_->Class("android/os/Vibrator");
    LocalRef effectClass = jni_->Class("android/os/VibrationEffect");
    if (!vibratorClass || !effectClass) return;
    const jmethodID hasVibrator =
        env->GetMethodID(vibratorClass.as<jclass>(), "hasVibrator", "()Z");
    const bool present = env->CallBooleanMethod(vibrator.get(), hasVibrator);
    // Failed comes first here as well, since `present` has no meaning after an exception.
    if (jni_->Failed("asking for a vibrator") || !present) return;
    const auto n = static_cast<jsize>(timings.size());
    LocalRef timingArray(env, env->NewLongArray(n));
    LocalRef amplitudeArray(env, env->NewIntArray(n));
    env->SetLongArrayRegion(timingArray.as<jlongArray>(), 0, n, timings.data());
    env->SetIntArrayRegion(amplitudeArray.as<jintArray>(), 0, n, amplitudes.data());
    const jmethodID createWaveform = env->GetStaticMethodID(
        effectClass.as<jclass>(), "createWaveform", "([J[II)Landroid/os/VibrationEffect;");
    // The final -1 is the repeat index and means play once; an index from 0 up would loop from
    // that entry until cancelled.
    LocalRef effect(env, env->CallStaticObjectMethod(effectClass.as<jclass>(), createWaveform,
                                                     timingArray.get(), amplitudeArray.get(), -1));
    if (jni_->Failed("making a vibration")) return;
    const jmethodID vibrate =
        env->GetMethodID(vibratorClass.as<jclass>(), "vibrate", "(Landroid/os/VibrationEffect;)V");
    env->CallVoidMethod(vibrator.get(), vibrate, effect.get());
    jni_->Failed("vibrating");
}

}  // namespace engine::android
