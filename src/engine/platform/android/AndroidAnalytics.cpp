/*
 * Forwards analytics calls through JNI to static methods of the bridge class, looking up the class
 * and the method anew on each call. Starting app events is asynchronous: InitializeAppEvents
 * queues the callback in waiting_ and asks the bridge to begin, and Step later runs the queue once
 * the bridge says it is ready. When the class or a method cannot be found, requests do nothing and
 * questions answer false or an empty string.
 */
#include "engine/platform/android/AndroidAnalytics.h"

namespace engine::android {

AndroidAnalytics::AndroidAnalytics(std::shared_ptr<Jni> jni, std::string bridgeClass)
    : jni_(std::move(jni)), bridgeClass_(std::move(bridgeClass)) {}

void AndroidAnalytics::CallStatic(const char* name) {
    LocalRef bridge = jni_->Class(bridgeClass_.c_str());
    if (!bridge) return;
    JNIEnv* env = jni_->env();
    const jmethodID method = env->GetStaticMethodID(bridge.as<jclass>(), name, "()V");
    // Must be checked before the call: after a failed lookup the method ID is null and a Java
    // exception is pending.
    if (jni_->Failed(std::string("finding Analytics.") + name)) return;
    env->CallStaticVoidMethod(bridge.as<jclass>(), method);
    jni_->Failed(std::string("Analytics.") + name);
}

void AndroidAnalytics::StartGameAnalytics() { CallStatic("startGameAnalytics"); }

bool AndroidAnalytics::appEventsInitialized() const {
    LocalRef bridge = jni_->Class(bridgeClass_.c_str());
    if (!bridge) return false;
    JNIEnv* env = jni_->env();
    const jmethodID method =
        env->GetStaticMethodID(bridge.as<jclass>(), "isAppEventsInitialized", "()Z");
    if (jni_->Failed("finding Analytics.isAppEventsInitialized")) return false;
    const bool ready = env->CallStaticBooleanMethod(bridge.as<jclass>(), method);
    // Failed is asked first because the returned value means nothing if the Java method threw; an
    // error reads as not ready.
    return !jni_->Failed("Analytics.isAppEventsInitialized") && ready;
}

void AndroidAnalytics::InitializeAppEvents(std::function<void()> onInitialized) {
    if (onInitialized) waiting_.push_back(std::move(onInitialized));
    // The bridge is asked to initialise once, however many callers there are. A callback added
    // after that still joins the queue and runs at a later Step, even when the bridge is ready by
    // then.
    if (requested_) return;
    requested_ = true;
    CallStatic("initializeAppEvents");
}

void AndroidAnalytics::Step() {
    if (waiting_.empty() || !appEventsInitialized()) return;
    // The queue is moved out before any callback runs, since a callback may call
    // InitializeAppEvents and push onto waiting_, which would upset a loop over it. Such a
    // callback waits for the next Step.
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& done : waiting) done();
}

void AndroidAnalytics::ActivateApp() { CallStatic("activateApp"); }

void AndroidAnalytics::LogAppEvent(const AppEvent& event) {
    LocalRef bridge = jni_->Class(bridgeClass_.c_str());
    LocalRef stringClass = jni_->Class("java/lang/String");
    if (!bridge || !stringClass) return;
    JNIEnv* env = jni_->env();
    const auto n = static_cast<jsize>(event.parameters.size());
    // Parameters cross as two parallel arrays, the key at index i belonging to the value at index
    // i: level=3 and mode=easy become [level, mode] and [3, easy].
    LocalRef keys(env, env->NewObjectArray(n, stringClass.as<jclass>(), nullptr));
    LocalRef values(env, env->NewObjectArray(n, stringClass.as<jclass>(), nullptr));
    jsize i = 0;
    for (const auto& [key, value] : event.parameters) {
        env->SetObjectArrayElement(keys.as<jobjectArray>(), i, jni_->String(key).get());
        env->SetObjectArrayElement(values.as<jobjectArray>(), i, jni_->String(value).get());
        ++i;
    }
    const jmethodID log =
        env->GetStaticMethodID(bridge.as<jclass>(), "logAppEvent",
                               "(Ljava/lang/String;DZ[Ljava/lang/String;[Ljava/lang/String;)V");
    if (jni_->Failed("finding Analytics.logAppEvent")) return;
    // The optional value travels as a number and a flag: no value is 0 with false, while a real
    // value of 0 is 0 with true.
    env->CallStaticVoidMethod(bridge.as<jclass>(), log, jni_->String(event.name).get(),
                              static_cast<jdouble>(event.valueToSum.value_or(0)),
                              static_cast<jboolean>(event.valueToSum.has_value()), keys.get(),
                              values.get());
    jni_->Failed("Analytics.logAppEvent");
}

std::string AndroidAnalytics::appEventsApiVersion() const {
    LocalRef bridge = jni_->Class(bridgeClass_.c_str());
    if (!bridge) return {};
    JNIEnv* env = jni_->env();
    const jmethodID method =
        env->GetStaticMethodID(bridge.as<jclass>(), "apiVersion", "()Ljava/lang/String;");
    if (jni_->Failed("finding Analytics.apiVersion")) return {};
    LocalRef text(env, env->CallStaticObjectMethod(bridge.as<jclass>(), method));
    if (jni_->Failed("Analytics.apiVersion")) return {};
    return jni_->Utf8(text.as<jstring>());
}

}  // namespace engine::android
