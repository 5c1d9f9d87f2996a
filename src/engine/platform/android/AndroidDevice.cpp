/*
 * Reads the phone's model and switches the window's keep-screen-on flag through JNI. Both methods
 * start from the shared Jni helper and hold no state of their own, so the window itself remembers
 * whether the screen stays awake.
 */
#include "engine/platform/android/AndroidDevice.h"

namespace engine::android {
namespace {

// android.view.WindowManager.LayoutParams.FLAG_KEEP_SCREEN_ON.
constexpr jint kKeepScreenOn = 0x80;

}  // namespace

AndroidDevice::AndroidDevice(std::shared_ptr<Jni> jni) : jni_(std::move(jni)) {}

// Reads a static field, so no Build object is needed. An empty string is returned when the class
// or the field cannot be found.
std::string AndroidDevice::model() {
    LocalRef build = jni_->Class("android/os/Build");
    if (!build) return {};
    JNIEnv* env = jni_->env();
    const jfieldID field = env->GetStaticFieldID(build.as<jclass>(), "MODEL", "Ljava/lang/String;");
    if (jni_->Failed("finding Build.MODEL")) return {};
    LocalRef model(env, env->GetStaticObjectField(build.as<jclass>(), field));
    return jni_->Utf8(model.as<jstring>());
}

void AndroidDevice::KeepScreenAwake(bool awake) {
    JNIEnv* env = jni_->env();
    LocalRef activityClass(env, env->GetObjectClass(jni_->activity()));
    const jmethodID getWindow =
        env->GetMethodID(activityClass.as<jclass>(), "getWindow", "()Landroid/view/Window;");
    LocalRef window(env, env->CallObjectMethod(jni_->activity(), getWindow));
    // An activity can return a null window without throwing, hence the second test.
    if (jni_->Failed("finding the window") || !window) return;
    LocalRef windowClass(env, env->GetObjectClass(window.get()));
    // Both methods take one int, so the name alone selects the action: true calls addFlags(0x80),
    // false clearFlags(0x80). Either one changes that single bit and leaves the window's other
    // flags alone.
    const jmethodID flags =
        env->GetMethodID(windowClass.as<jclass>(), awake ? "addFlags" : "clearFlags", "(I)V");
    env->CallVoidMethod(window.get(), flags, kKeepScreenOn);
    jni_->Failed("changing the screen's sleep");
}

}  // namespace engine::android
