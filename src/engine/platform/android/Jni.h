#pragma once

#include <jni.h>

#include <string>
#include <string_view>
#include <utility>

namespace engine::android {

// A JNI local reference deleted when it goes out of scope, so long call sequences never fill
// the local reference table.
class LocalRef {
public:
    LocalRef(JNIEnv* env, jobject object) : env_(env), object_(object) {}
    ~LocalRef() {
        if (object_ != nullptr) env_->DeleteLocalRef(object_);
    }
    LocalRef(LocalRef&& other) noexcept
        : env_(other.env_), object_(std::exchange(other.object_, nullptr)) {}
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    LocalRef& operator=(LocalRef&&) = delete;

    jobject get() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }
    // The reference as a more specific JNI type.
    template <class T>
    T as() const {
        return static_cast<T>(object_);
    }

private:
    JNIEnv* env_;
    jobject object_;
};

// The running activity and the thread's JNI environment the Android backends call through.
// On a device both come from SDL's Android glue (SDL_AndroidGetJNIEnv, SDL_AndroidGetActivity);
// every call happens on the game's main thread, which that glue has attached to the VM.
class Jni {
public:
    Jni(JNIEnv* env, jobject activity);
    ~Jni();
    Jni(const Jni&) = delete;
    Jni& operator=(const Jni&) = delete;

    JNIEnv* env() const { return env_; }
    // The activity (a global reference owned by this object).
    jobject activity() const { return activity_; }

    // A Java string of UTF-8 bytes. Outside text may hold any byte: it is decoded as Java
    // decodes UTF-8 (bad bytes become U+FFFD), never handed to the VM as modified UTF-8.
    LocalRef String(std::string_view utf8) const;
    // The UTF-8 bytes of a Java string ("" for null).
    std::string Utf8(jstring text) const;
    // A class by its JNI name ("android/content/Intent"); empty, with the error logged, when
    // it is missing.
    LocalRef Class(const char* name) const;
    // True when the last call threw: the exception is logged with `what` and cleared.
    bool Failed(std::string_view what) const;

private:
    JNIEnv* env_;
    jobject activity_;
};

}  // namespace engine::android
