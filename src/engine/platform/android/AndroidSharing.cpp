/*
 * Shares text or a picture by building an Android send intent through JNI. ShareText goes straight
 * to Send, while ShareImage first turns the texture into an Android bitmap, has the gallery store
 * it and passes the resulting URI to Send. Each stage needs the object made by the one before it,
 * so a failure that is detected is logged and ends the share before the chooser starts. Nothing is
 * reported back to the caller.
 */
#include "engine/platform/android/AndroidSharing.h"

#include "engine/log/Debug.h"
#include "engine/render/PngWriter.h"
#include "engine/text/Base64.h"

namespace engine::android {

AndroidSharing::AndroidSharing(std::shared_ptr<Jni> jni) : jni_(std::move(jni)) {}

// Looks up the methods, fills one intent step by step and starts the chooser around it. A null
// streamUri means a text-only share; otherwise the caller must keep the reference alive until this
// returns.
void AndroidSharing::Send(const ShareRequest& request, const char* type, jobject streamUri) {
    JNIEnv* env = jni_->env();
    LocalRef intentClass = jni_->Class("android/content/Intent");
    if (!intentClass) return;
    // A borrowed view of the reference: intentClass still owns it and must outlive each use of
    // cls.
    const auto cls = intentClass.as<jclass>();
    const jmethodID init = env->GetMethodID(cls, "<init>", "()V");
    const jmethodID setAction =
        env->GetMethodID(cls, "setAction", "(Ljava/lang/String;)Landroid/content/Intent;");
    const jmethodID setType =
        env->GetMethodID(cls, "setType", "(Ljava/lang/String;)Landroid/content/Intent;");
    // Java overloads share a name, so the signature picks the one wanted: this putExtra takes a
    // string, the next takes a Parcelable such as a Uri.
    const jmethodID putText = env->GetMethodID(
        cls, "putExtra", "(Ljava/lang/String;Ljava/lang/String;)Landroid/content/Intent;");
    const jmethodID putParcel = env->GetMethodID(
        cls, "putExtra", "(Ljava/lang/String;Landroid/os/Parcelable;)Landroid/content/Intent;");
    const jmethodID createChooser = env->GetStaticMethodID(
        cls, "createChooser",
        "(Landroid/content/Intent;Ljava/lang/CharSequence;)Landroid/content/Intent;");
    // The lookup starts from the activity's own runtime class; GetMethodID also finds inherited
    // methods, so startActivity need not be declared there.
    LocalRef activityClass(env, env->GetObjectClass(jni_->activity()));
    const jmethodID startActivity = env->GetMethodID(activityClass.as<jclass>(), "startActivity",
                                                     "(Landroid/content/Intent;)V");
    // None of the method IDs above is used before this check.
    if (jni_->Failed("looking up the share intent's methods")) return;

    LocalRef intent(env, env->NewObject(cls, init));
    if (jni_->Failed("making the share intent")) return;
    // Each call hands back the intent itself; the returned local is dropped at once.
    auto call = [&](jmethodID method, auto... args) {
        LocalRef self(env, env->CallObjectMethod(intent.get(), method, args...));
        return !jni_->Failed("building the share intent");
    };
    // The temporary string reference lives until the end of the full expression, so it is still
    // valid while the Java call runs. The later calls rely on the same rule.
    if (!call(setAction, jni_->String("android.intent.action.SEND").get())) return;
    if (!call(setType, jni_->String(type).get())) return;
    // Skipped for text shares, which leaves the intent without a stream extra.
    if (streamUri != nullptr &&
        !call(putParcel, jni_->String("android.intent.extra.STREAM").get(), streamUri))
        return;
    if (!call(putText, jni_->String("android.intent.extra.TEXT").get(),
              jni_->String(request.text).get()))
        return;
    if (!call(putText, jni_->String("android.intent.extra.SUBJECT").get(),
              jni_->String(request.subject).get()))
        return;
    // The chooser is a second intent that wraps the first, and it is the one handed to
    // startActivity.
    LocalRef chooser(env, env->CallStaticObjectMethod(cls, createChooser, intent.get(),
                                                      jni_->String(request.chooserTitle).get()));
    if (jni_->Failed("making the share chooser")) return;
    env->CallVoidMethod(jni_->activity(), startActivity, chooser.get());
    // The result is not needed, but the call is: it logs an exception from startActivity and
    // clears it, so that none is left pending for later JNI calls.
    jni_->Failed("starting the share chooser");
}

void AndroidSharing::ShareText(const ShareRequest& request) {
    Send(request, "text/plain", nullptr);
}

// Carries the picture from texture to PNG, Base64 text, Java bytes, bitmap and gallery entry, then
// shares that entry's URI. The local references are released on every return path by their
// destructors.
void AndroidSharing::ShareImage(const ShareRequest& request, const Texture& picture,
                                std::string_view pictureName) {
    JNIEnv* env = jni_->env();
    // Encoding comes before any JNI call, so a picture that cannot be encoded leaves Java
    // untouched.
    const std::vector<std::uint8_t> png = PngWriter::Encode(picture);
    if (png.empty()) {
        Debug::LogError("share: the picture could not be encoded");
        return;
    }
    LocalRef base64Class = jni_->Class("android/util/Base64");
    LocalRef factoryClass = jni_->Class("android/graphics/BitmapFactory");
    // JNI names a nested class with a dollar sign between the outer and inner names.
    LocalRef formatClass = jni_->Class("android/graphics/Bitmap$CompressFormat");
    LocalRef bitmapClass = jni_->Class("android/graphics/Bitmap");
    LocalRef streamClass = jni_->Class("java/io/ByteArrayOutputStream");
    LocalRef mediaClass = jni_->Class("android/provider/MediaStore$Images$Media");
    LocalRef uriClass = jni_->Class("android/net/Uri");
    // Class has already logged whichever lookup failed, so this return adds no message.
    if (!base64Class || !factoryClass || !formatClass || !bitmapClass || !streamClass ||
        !mediaClass || !uriClass)
        return;

    // 1-3: the PNG as Base64, decoded by Android's Base64 and read as a bitmap.
    const jmethodID decode =
        env->GetStaticMethodID(base64Class.as<jclass>(), "decode", "(Ljava/lang/String;I)[B");
    // The Base64 text is plain ASCII and crosses into Java as a string; decode gives back the
    // PNG's bytes as a Java array.
    LocalRef bytes(env, env->CallStaticObjectMethod(base64Class.as<jclass>(), decode,
                                                    jni_->String(Base64::Encode(png)).get(), 0));
    if (jni_->Failed("decoding the shared picture") || !bytes) return;
    const jmethodID decodeByteArray = env->GetStaticMethodID(
        factoryClass.as<jclass>(), "decodeByteArray", "([BII)Landroid/graphics/Bitmap;");
    // BitmapFactory answers unreadable data with null instead of an exception, which is why a null
    // check follows the Failed check.
    LocalRef bitmap(
        env, env->CallStaticObjectMethod(factoryClass.as<jclass>(), decodeByteArray, bytes.get(), 0,
                                         env->GetArrayLength(bytes.as<jbyteArray>())));
    if (jni_->Failed("reading the shared picture")) return;
    if (!bitmap) {
        Debug::LogError("share: Android could not read the picture; nothing shared");
        return;
    }
    // 4: compressed once as JPEG into a scratch stream, as the share sheet's apps expect.
    const jfieldID jpegField = env->GetStaticFieldID(formatClass.as<jclass>(), "JPEG",
                                                     "Landroid/graphics/Bitmap$CompressFormat;");
    // The enum constant is read as a static field of its own class type.
    LocalRef jpeg(env, env->GetStaticObjectField(formatClass.as<jclass>(), jpegField));
    if (jni_->Failed("finding the JPEG format")) return;
    const jmethodID newStream = env->GetMethodID(streamClass.as<jclass>(), "<init>", "()V");
    LocalRef stream(env, env->NewObject(streamClass.as<jclass>(), newStream));
    if (jni_->Failed("making the picture stream")) return;
    const jmethodID compress =
        env->GetMethodID(bitmapClass.as<jclass>(), "compress",
                         "(Landroid/graphics/Bitmap$CompressFormat;ILjava/io/OutputStream;)Z");
    env->CallBooleanMethod(bitmap.get(), compress, jpeg.get(), 100, stream.get());
    if (jni_->Failed("compressing the shared picture")) return;
    // 5: stored in the gallery; its content URI comes back, or null when the gallery refused.
    LocalRef activityClass(env, env->GetObjectClass(jni_->activity()));
    const jmethodID getResolver = env->GetMethodID(activityClass.as<jclass>(), "getContentResolver",
                                                   "()Landroid/content/ContentResolver;");
    // The activity supplies the resolver through which MediaStore reaches the gallery.
    LocalRef resolver(env, env->CallObjectMethod(jni_->activity(), getResolver));
    if (jni_->Failed("finding the content resolver")) return;
    const jmethodID insertImage = env->GetStaticMethodID(
        mediaClass.as<jclass>(), "insertImage",
        "(Landroid/content/ContentResolver;Landroid/graphics/Bitmap;Ljava/lang/String;Ljava/lang/"
        "String;)Ljava/lang/String;");
    // insertImage takes the bitmap itself and returns the new entry's address as a Java string.
    LocalRef location(env, env->CallStaticObjectMethod(
                               mediaClass.as<jclass>(), insertImage, resolver.get(), bitmap.get(),
                               jni_->String(pictureName).get(), jni_->String("").get()));
    if (jni_->Failed("storing the shared picture")) return;
    // A refusal can arrive as null without an exception, so Failed alone would miss it.
    if (!location) {
        Debug::LogError("share: the gallery did not store the picture; nothing shared");
        return;
    }
    // 6-8: the URI in a send intent with the text.
    const jmethodID parse = env->GetStaticMethodID(uriClass.as<jclass>(), "parse",
                                                   "(Ljava/lang/String;)Landroid/net/Uri;");
    // Intent extras need a Uri object for the stream, not the string that insertImage returned.
    LocalRef uri(env, env->CallStaticObjectMethod(uriClass.as<jclass>(), parse, location.get()));
    if (jni_->Failed("reading the stored picture's address")) return;
    // uri stays in scope for the whole call, which keeps the borrowed reference valid inside Send.
    Send(request, "image/*", uri.get());
}

}  // namespace engine::android
