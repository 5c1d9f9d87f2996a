/*
 * Opens a link by handing Android a view intent for it. The link passes UrlPolicy before any JNI
 * work, then becomes a Uri, an intent and finally a startActivity call, with false returned when a
 * checked step fails.
 */
#include "engine/platform/android/AndroidUrls.h"

#include "engine/log/Debug.h"
#include "engine/platform/UrlPolicy.h"

namespace engine::android {

AndroidUrls::AndroidUrls(std::shared_ptr<Jni> jni) : jni_(std::move(jni)) {}

bool AndroidUrls::OpenUrl(std::string_view url) {
    // The policy check and the refusal message get the same arguments, so the logged reason
    // belongs to the decision made here.
    if (!UrlPolicy::IsOpenable(url, true)) {
        Debug::LogWarning(UrlPolicy::RefusalLine(url, true));
        return false;
    }
    JNIEnv* env = jni_->env();
    LocalRef uriClass = jni_->Class("android/net/Uri");
    LocalRef intentClass = jni_->Class("android/content/Intent");
    // Class has already logged the missing one.
    if (!uriClass || !intentClass) return false;
    const jmethodID parse = env->GetStaticMethodID(uriClass.as<jclass>(), "parse",
                                                   "(Ljava/lang/String;)Landroid/net/Uri;");
    LocalRef uri(
        env, env->CallStaticObjectMethod(uriClass.as<jclass>(), parse, jni_->String(url).get()));
    if (jni_->Failed("reading the link")) return false;
    const jmethodID init = env->GetMethodID(intentClass.as<jclass>(), "<init>",
                                            "(Ljava/lang/String;Landroid/net/Uri;)V");
    LocalRef intent(env,
                    env->NewObject(intentClass.as<jclass>(), init,
                                   jni_->String("android.intent.action.VIEW").get(), uri.get()));
    if (jni_->Failed("making the view intent")) return false;
    LocalRef activityClass(env, env->GetObjectClass(jni_->activity()));
    const jmethodID startActivity = env->GetMethodID(activityClass.as<jclass>(), "startActivity",
                                                     "(Landroid/content/Intent;)V");
    env->CallVoidMethod(jni_->activity(), startActivity, intent.get());
    // startActivity throws when no app can handle the intent; Failed logs that, clears it and
    // turns it into a false result.
    return !jni_->Failed("opening " + std::string(url));
}

}  // namespace engine::android
