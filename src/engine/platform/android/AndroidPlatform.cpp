/*
 * Connects the Android backends to an engine. Install makes one Jni from the given environment and
 * activity, shares it among the services, adds this module to the engine and installs the services
 * in the engine's platform. The module then polls analytics at the start of each frame.
 */
#include "engine/platform/android/AndroidPlatform.h"

#include "engine/platform/Platform.h"
#include "engine/platform/android/AndroidAnalytics.h"
#include "engine/platform/android/AndroidDevice.h"
#include "engine/platform/android/AndroidHaptics.h"
#include "engine/platform/android/AndroidNetwork.h"
#include "engine/platform/android/AndroidNotifications.h"
#include "engine/platform/android/AndroidSharing.h"
#include "engine/platform/android/AndroidUrls.h"
#include "engine/runtime/Engine.h"

namespace engine::android {

AndroidPlatform& AndroidPlatform::Install(Engine& engine, JNIEnv* env, jobject activity,
                                          const AndroidPlatformDef& def) {
    auto jni = std::make_shared<Jni>(env, activity);
    auto& module = engine.AddModule(std::make_unique<AndroidPlatform>());
    // Held here as well as in the platform, with its concrete type, because Step belongs to
    // AndroidAnalytics and overrides nothing.
    module.analytics_ = std::make_shared<AndroidAnalytics>(jni, def.analyticsBridgeClass);
    // Quitting stays the blank one: it ends the engine's loop, and SDL's activity finishes
    // when the game's main returns.
    engine.platform().Install(
        {.urls = std::make_shared<AndroidUrls>(jni),
         .network = std::make_shared<AndroidNetwork>(jni),
         .sharing = std::make_shared<AndroidSharing>(jni),
         .device = std::make_shared<AndroidDevice>(jni),
         .haptics = std::make_shared<AndroidHaptics>(jni),
         .notifications = std::make_shared<AndroidNotifications>(jni, def.reminderReceiverClass),
         .analytics = module.analytics_});
    return module;
}

// Relies on analytics_ having been set by Install. Without this call, callbacks given to
// InitializeAppEvents would stay queued.
void AndroidPlatform::BeginFrame(Engine&) { analytics_->Step(); }

}  // namespace engine::android
