/*
 * Connects the engine's device services to Android. Install makes one Jni around the activity and
 * passes it to the backends it creates, which share it through a shared_ptr, so the activity
 * reference lasts as long as the last holder.
 */
#include "engine/platform/android/AndroidPlatform.h"

#include "engine/platform/android/AndroidAnalytics.h"
#include "engine/platform/android/AndroidDevice.h"
#include "engine/platform/android/AndroidHaptics.h"
#include "engine/platform/android/AndroidNetwork.h"
#include "engine/platform/android/AndroidNotifications.h"
#include "engine/platform/android/AndroidSharing.h"
#include "engine/platform/android/AndroidUrls.h"
#include "engine/runtime/Engine.h"

namespace engine::android {

AndroidPlatform& AndroidPlatform::Install(Engine& engine, JNIEnv* env, jobject activity) {
    auto jni = std::make_shared<Jni>(env, activity);
    auto& module = engine.AddModule(std::make_unique<AndroidPlatform>());
    // Kept in the module as well as in the platform, because BeginFrame needs the concrete type to
    // call Step.
    module.analytics_ = std::make_shared<AndroidAnalytics>(jni);
    Platform& platform = engine.platform();
    platform.SetUrls(std::make_shared<AndroidUrls>(jni));
    platform.SetNetwork(std::make_shared<AndroidNetwork>(jni));
    platform.SetSharing(std::make_shared<AndroidSharing>(jni));
    platform.SetDevice(std::make_shared<AndroidDevice>(jni));
    platform.SetHaptics(std::make_shared<AndroidHaptics>(jni));
    platform.SetNotifications(std::make_shared<AndroidNotifications>(jni));
    platform.SetAnalytics(module.analytics_);
    return module;
}

// Relies on Install having filled analytics_, since the constructor leaves it null.
void AndroidPlatform::BeginFrame(Engine&) { analytics_->Step(); }

}  // namespace engine::android
