/*
 * Wraps the JNI chores the Android backends share: holding the activity, converting strings,
 * finding classes and turning Java exceptions into log lines. String, Utf8 and Class all end their
 * risky calls with Failed, which clears the exception so that further JNI calls are allowed.
 */
#include "engine/platform/android/Jni.h"

#include "engine/log/Debug.h"

namespace engine::android {

// A local reference would expire when its native frame ends; the global one keeps the activity
// usable until the destructor.
Jni::Jni(JNIEnv* env, jobject activity)
    : env_(env), activity_(activity != nullptr ? env->NewGlobalRef(activity) : nullptr) {}

// A JNIEnv belongs to one thread, so the last owner must let go on the thread env_ came from.
Jni::~Jni() {
    if (activity_ != nullptr) env_->DeleteGlobalRef(activity_);
}

LocalRef Jni::String(std::string_view utf8) const {
    LocalRef bytes(env_, env_->NewByteArray(static_cast<jsize>(utf8.size())));
    if (Failed("making a Java string") || !bytes) return {env_, nullptr};
    env_->SetByteArrayRegion(bytes.as<jbyteArray>(), 0, static_cast<jsize>(utf8.size()),
                             reinterpret_cast<const jbyte*>(utf8.data()));
    LocalRef stringClass(env_, env_->FindClass("java/lang/String"));
    // This name is plain ASCII, which is identical in modified UTF-8, so NewStringUTF is fine
    // here.
    LocalRef charset(env_, env_->NewStringUTF("UTF-8"));
    const jmethodID make =
        env_->GetMethodID(stringClass.as<jclass>(), "<init>", "([BLjava/lang/String;)V");
    LocalRef text(env_,
                  env_->NewObject(stringClass.as<jclass>(), make, bytes.get(), charset.get()));
    if (Failed("making a Java string")) return {env_, nullptr};
    return text;
}

std::string Jni::Utf8(jstring text) const {
    if (text == nullptr) return {};
    LocalRef stringClass(env_, env_->FindClass("java/lang/String"));
    LocalRef charset(env_, env_->NewStringUTF("UTF-8"));
    const jmethodID getBytes =
        env_->GetMethodID(stringClass.as<jclass>(), "getBytes", "(Ljava/lang/String;)[B");
    LocalRef bytes(env_, env_->CallObjectMethod(text, getBytes, charset.get()));
    if (Failed("reading a Java string") || !bytes) return {};
    const jsize n = env_->GetArrayLength(bytes.as<jbyteArray>());
    // Sized before the copy, because GetByteArrayRegion writes exactly n bytes and adds no
    // terminator.
    std::string out(static_cast<std::size_t>(n), '\0');
    env_->GetByteArrayRegion(bytes.as<jbyteArray>(), 0, n, reinterpret_cast<jbyte*>(out.data()));
    return out;
}

LocalRef Jni::Class(const char* name) const {
    LocalRef found(env_, env_->FindClass(name));
    if (Failed(std::string("finding the class ") + name)) return {env_, nullptr};
    return found;
}

bool Jni::Failed(std::string_view what) const {
    if (!env_->ExceptionCheck()) return false;
    LocalRef error(env_, env_->ExceptionOccurred());
    // Cleared before the lookups below, since JNI forbids most calls while an exception is
    // pending. The error reference stays valid afterwards.
    env_->ExceptionClear();
    std::string text = "an exception";
    LocalRef throwable(env_, env_->FindClass("java/lang/Throwable"));
    if (throwable) {
        const jmethodID toString =
            env_->GetMethodID(throwable.as<jclass>(), "toString", "()Ljava/lang/String;");
        LocalRef message(env_, env_->CallObjectMethod(error.get(), toString));
        // If toString itself throws, that second exception is dropped and the generic text is
        // logged.
        if (env_->ExceptionCheck())
            env_->ExceptionClear();
        else
            text = Utf8(message.as<jstring>());
    }
    Debug::LogError(std::string(what) + " failed: " + text);
    return true;
}

}  // namespace engine::android
