/*
 * Runs the engine's Android services against stub Java classes inside a real JVM and checks which
 * Java calls they make. The stubs record calls as lines of text in one static log; a test drives a
 * service, then takes the log and compares it, order included. Static fields of the stubs, set by
 * name over JNI, choose how Java answers: a refusing gallery, no vibrator, no network. The JVM is
 * shared by the tests in a process, so the fixture resets the log before each one and looks for a
 * leftover Java exception after it. One test goes through the installed platform and the game's
 * store script instead of a single service.
 */
#include <gtest/gtest.h>
#include <jni.h>

#include <memory>
#include <string>
#include <vector>

#include "core/data/Constants.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/platform/android/AndroidAnalytics.h"
#include "engine/platform/android/AndroidDevice.h"
#include "engine/platform/android/AndroidHaptics.h"
#include "engine/platform/android/AndroidNetwork.h"
#include "engine/platform/android/AndroidNotifications.h"
#include "engine/platform/android/AndroidPlatform.h"
#include "engine/platform/android/AndroidSharing.h"
#include "engine/platform/android/AndroidUrls.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Engine.h"
#include "managers/store/StoreScript.h"

namespace {

// The app's classes among the stubs (tests/android/java/com/splotchly/platform/).
constexpr const char* kReceiverClass = "com/splotchly/platform/ReminderReceiver";
// Slashes, not dots, because FindClass takes this form. The analytics test passes the same name to
// the service and to SetStaticBool, so the flag it sets is on the class the service calls.
constexpr const char* kBridgeClass = "com/splotchly/platform/Analytics";

using engine::android::Jni;
using engine::android::LocalRef;
using Calls = std::vector<std::string>;

// One JVM per test process (a process can start only one), with our stub Android classes on
// its class path and JNI checking on, so a wrong signature or a leaked exception fails loudly.
JNIEnv* Vm() {
    // The initialiser runs once, on the first call. A failed start is remembered as null too, so
    // later tests stop at the check in SetUp and do not try to start a second JVM.
    static JNIEnv* env = [] {
        // Static because the option below points into its characters rather than holding a copy.
        static std::string classPath = std::string("-Djava.class.path=") + STUB_CLASSPATH;
        // -Xrs makes the JVM use fewer operating-system signals, so an interrupt or a terminate
        // signal keeps its usual effect on the test process.
        JavaVMOption options[] = {
            {.optionString = classPath.data(), .extraInfo = nullptr},
            {.optionString = const_cast<char*>("-Xcheck:jni"), .extraInfo = nullptr},
            {.optionString = const_cast<char*>("-Xrs"), .extraInfo = nullptr}};
        // nOptions must match the array above. With ignoreUnrecognized off, an option the JVM does
        // not know makes the start fail instead of being dropped unnoticed.
        JavaVMInitArgs args{.version = JNI_VERSION_1_8,
                            .nOptions = 3,
                            .options = options,
                            .ignoreUnrecognized = JNI_FALSE};
        JavaVM* vm = nullptr;
        JNIEnv* made = nullptr;
        if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&made), &args) != JNI_OK)
            return static_cast<JNIEnv*>(nullptr);
        return made;
    }();
    return env;
}

// Gives each test a new Activity and a Jni built on it. The helpers that return void use ASSERT,
// which leaves only the helper: the test is marked as failed, but its body goes on.
class JniServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        env = Vm();
        ASSERT_NE(env, nullptr) << "the JVM did not start";
        // Comes before the Activity is made, so lines left by a test that stopped early are gone.
        // The expected lines number the intents from #1 in each test, so they rely on a fresh
        // count as well.
        StaticVoid("splotchly/stub/Calls", "reset");
        // This native thread never returns into Java, which is when the JVM would drop local
        // references by itself, so they are held in LocalRef objects here and in the helpers.
        LocalRef activityClass(env, env->FindClass("android/app/Activity"));
        ASSERT_TRUE(activityClass);
        LocalRef activity(
            env, env->NewObject(activityClass.as<jclass>(),
                                env->GetMethodID(activityClass.as<jclass>(), "<init>", "()V")));
        // A constructor that throws leaves its exception pending, and most JNI calls are not
        // allowed until it is cleared.
        ASSERT_FALSE(env->ExceptionCheck());
        jni = std::make_shared<Jni>(env, activity.get());
    }
    // Ties an exception that a service failed to clear to the test that caused it, before the next
    // SetUp makes its own JNI calls.
    void TearDown() override { EXPECT_FALSE(env->ExceptionCheck()); }

    void SetStaticInt(const char* cls, const char* field, int value) {
        LocalRef c(env, env->FindClass(cls));
        // "I" is JNI's code for int. The field must be static and of exactly that type: otherwise
        // the lookup gives null and leaves a NoSuchFieldError pending.
        env->SetStaticIntField(c.as<jclass>(), env->GetStaticFieldID(c.as<jclass>(), field, "I"),
                               value);
        ASSERT_FALSE(env->ExceptionCheck());
    }
    void StaticVoid(const char* cls, const char* name) {
        LocalRef c(env, env->FindClass(cls));
        env->CallStaticVoidMethod(c.as<jclass>(),
                                  env->GetStaticMethodID(c.as<jclass>(), name, "()V"));
        ASSERT_FALSE(env->ExceptionCheck());
    }
    void SetStaticBool(const char* cls, const char* field, bool value) {
        LocalRef c(env, env->FindClass(cls));
        // "Z" is JNI's code for boolean; "B" would mean byte.
        env->SetStaticBooleanField(c.as<jclass>(),
                                   env->GetStaticFieldID(c.as<jclass>(), field, "Z"), value);
        ASSERT_FALSE(env->ExceptionCheck());
    }
    // The stubs' calls since the last take.
    Calls Take() {
        LocalRef c(env, env->FindClass("splotchly/stub/Calls"));
        LocalRef all(env, env->CallStaticObjectMethod(
                              c.as<jclass>(), env->GetStaticMethodID(c.as<jclass>(), "take",
                                                                     "()[Ljava/lang/String;")));
        Calls calls;
        // ASSERT cannot be used in a function that returns a value, so an exception is printed and
        // cleared and the caller gets an empty list. The check has to precede GetArrayLength, as
        // `all` holds no array after a throw.
        if (env->ExceptionCheck()) {
            env->ExceptionDescribe();
            env->ExceptionClear();
            return calls;
        }
        const jsize n = env->GetArrayLength(all.as<jobjectArray>());
        for (jsize i = 0; i < n; ++i) {
            LocalRef s(env, env->GetObjectArrayElement(all.as<jobjectArray>(), i));
            calls.push_back(jni->Utf8(s.as<jstring>()));
        }
        return calls;
    }

    // Belongs to the thread that started the JVM, so the tests must make their JNI calls on that
    // thread.
    JNIEnv* env = nullptr;
    std::shared_ptr<Jni> jni;
};

// The line break and the & in the text must reach the intent unchanged. Intent#2 is the chooser:
// its creation is logged inside createChooser, hence before the createChooser line, and it is the
// chooser that gets started, not Intent#1.
TEST_F(JniServicesTest, ShareTextBuildsTheSendIntentAndStartsItsChooser) {
    engine::android::AndroidSharing sharing(jni);
    EXPECT_TRUE(sharing.hasShareSheet());
    sharing.ShareText({.text = "To be expert in paint, Play Splotchly!\nhttps://x?id=1&hl=en",
                       .subject = "Splotchly - Support Request",
                       .chooserTitle = "Share on"});
    EXPECT_EQ(
        Take(),
        (Calls{
            "new Intent() -> Intent#1",
            "Intent#1.setAction(android.intent.action.SEND)",
            "Intent#1.setType(text/plain)",
            "Intent#1.putExtra(android.intent.extra.TEXT, \"To be expert in paint, Play "
            "Splotchly!\nhttps://x?id=1&hl=en\")",
            "Intent#1.putExtra(android.intent.extra.SUBJECT, \"Splotchly - Support Request\")",
            "new Intent() -> Intent#2",
            "Intent.createChooser(Intent#1, Share on) -> Intent#2",
            "Activity.startActivity(Intent#2)",
        }));
}

TEST_F(JniServicesTest, ShareImageStoresThePictureThenSendsItsUriWithTheText) {
    engine::android::AndroidSharing sharing(jni);
    // 3 x 2 pixels of 4 bytes each make the 24 bytes; the size comes back as Bitmap(3x2) in the
    // lines below.
    engine::Texture picture{.width = 3, .height = 2, .rgba = std::vector<std::uint8_t>(24, 128)};
    sharing.ShareImage({.text = "My house", .subject = "Splotchly", .chooserTitle = "Share on"},
                       picture, "house");
    const Calls calls = Take();
    // Two decoding lines and the 13 compared as a whole below. It must be an ASSERT, since the
    // indexing and `begin() + 2` need those lines to exist.
    ASSERT_EQ(calls.size(), 15u) << testing::PrintToString(calls);
    // rfind with position 0 can match only at the start, so this is a "starts with" test. The
    // middle of the first two lines is left unchecked; only their beginnings and ends are
    // compared.
    EXPECT_EQ(calls[0].rfind("Base64.decode(", 0), 0u);
    EXPECT_NE(calls[0].find(", 0) -> "), std::string::npos);
    EXPECT_EQ(calls[1].rfind("BitmapFactory.decodeByteArray(0, ", 0), 0u);
    EXPECT_NE(calls[1].find(") -> Bitmap(3x2)"), std::string::npos);
    const Calls rest(calls.begin() + 2, calls.end());
    EXPECT_EQ(rest, (Calls{
                        "Bitmap(3x2).compress(JPEG, 100, java.io.ByteArrayOutputStream)",
                        "Activity.getContentResolver()",
                        "Media.insertImage(ContentResolver, Bitmap(3x2), \"house\", \"\") -> "
                        "content://media/external/images/media/42",
                        "Uri.parse(content://media/external/images/media/42)",
                        "new Intent() -> Intent#1",
                        "Intent#1.setAction(android.intent.action.SEND)",
                        "Intent#1.setType(image/*)",
                        "Intent#1.putExtra(android.intent.extra.STREAM, "
                        "Uri(content://media/external/images/media/42))",
                        "Intent#1.putExtra(android.intent.extra.TEXT, \"My house\")",
                        "Intent#1.putExtra(android.intent.extra.SUBJECT, \"Splotchly\")",
                        "new Intent() -> Intent#2",
                        "Intent.createChooser(Intent#1, Share on) -> Intent#2",
                        "Activity.startActivity(Intent#2)",
                    }));
}

TEST_F(JniServicesTest, AGalleryThatRefusesThePictureSharesNothing) {
    // The $ joins a nested Java class to its outer one in the name FindClass takes: this is Media
    // inside Images inside MediaStore.
    SetStaticBool("android/provider/MediaStore$Images$Media", "failInsert", true);
    engine::android::AndroidSharing sharing(jni);
    engine::Texture picture{.width = 1, .height = 1, .rgba = {1, 2, 3, 255}};
    // Must exist before the call whose error line it is to catch.
    engine::LogCapture log;
    sharing.ShareImage({.text = "t", .subject = "s", .chooserTitle = "c"}, picture, "p");
    const Calls calls = Take();
    ASSERT_FALSE(calls.empty());
    // insertImage being the last line shows that no intent was built after the refusal. The ASSERT
    // above it is needed because back() on an empty vector is undefined.
    EXPECT_NE(calls.back().find("insertImage"), std::string::npos);
    EXPECT_TRUE(log.Contains("the gallery did not store the picture; nothing shared",
                             engine::LogLevel::Error));
}

TEST_F(JniServicesTest, LinksOpenAsViewIntentsAndRefusedOnesNeverReachJava) {
    engine::android::AndroidUrls urls(jni);
    engine::LogCapture log;
    // An empty log as well as the false answer: the scheme is turned down before a Uri is parsed.
    EXPECT_FALSE(urls.OpenUrl("file:///etc/passwd"));
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(urls.OpenUrl("market://details?id=com.splotchly.paintrace"));
    EXPECT_EQ(Take(), (Calls{"Uri.parse(market://details?id=com.splotchly.paintrace)",
                             "new Intent(android.intent.action.VIEW, "
                             "Uri(market://details?id=com.splotchly.paintrace)) -> Intent#1",
                             "Activity.startActivity(Intent#1)"}));
    // No app for the link: the exception is logged and cleared, and the answer is false.
    SetStaticBool("android/app/Activity", "noActivity", true);
    EXPECT_FALSE(urls.OpenUrl("mailto:support@splotchly.com?subject=Hi"));
    EXPECT_TRUE(log.Contains("ActivityNotFoundException", engine::LogLevel::Error));
}

TEST_F(JniServicesTest, HapticsUseViewFeedbackOrVibratorWaveforms) {
    engine::android::AndroidHaptics haptics(jni);
    haptics.Play(engine::HapticKind::Heavy);
    haptics.Play(engine::HapticKind::Selection);
    // These two kinds go to the view and never ask for a vibrator, unlike Success and Failure
    // below.
    EXPECT_EQ(Take(), (Calls{"View.performHapticFeedback(0)", "View.performHapticFeedback(4)"}));
    haptics.Play(engine::HapticKind::Success);
    // Durations in ms are paired with strengths by position: 0 at 0, 50 at 112, 70 at 0 (the gap),
    // 0 at 0, 80 at 192. That is two pulses, the second longer and stronger, over 200 ms in all;
    // repeat -1 plays them once.
    EXPECT_EQ(
        Take(),
        (Calls{"Vibrator.hasVibrator() -> true",
               "Vibrator.vibrate(waveform [0, 50, 70, 0, 80] [0, 112, 0, 0, 192] repeat -1)"}));
    // The same service object asks again on the next Play, so the answer is not kept from the
    // first time; with no vibrator, nothing follows the question.
    SetStaticBool("android/os/Vibrator", "present", false);
    haptics.Play(engine::HapticKind::Failure);
    EXPECT_EQ(Take(), (Calls{"Vibrator.hasVibrator() -> false"}));
}

TEST_F(JniServicesTest, TheReminderIsAnAlarmThatCancelAllCancels) {
    engine::android::AndroidNotifications notifications(jni, kReceiverClass);
    engine::LocalNotification n;
    n.delayMs = 7'200'000;
    n.title = "Splotchly";
    n.message = "Notification Message 2";
    // Packed as alpha, red, green, blue: 255, 173, 228, 33 are FF, AD, E4, 21. Java's int is
    // signed, so 0xFFADE421 arrives as 11396129 - 16777216 = -5381087.
    n.background = {173, 228, 33, 255};
    n.bigIcon = n.smallIcon = "notification_icon";
    EXPECT_TRUE(notifications.Schedule(n));
    // AlarmManager.set takes a point in time, not a delay, so the value logged is the 7200000 ms
    // delay plus 5000.
    EXPECT_EQ(Take(),
              (Calls{
                  "new Intent(Activity, com.splotchly.platform.ReminderReceiver) -> Intent#1",
                  "Intent#1.putExtra(title, \"Splotchly\")",
                  "Intent#1.putExtra(message, \"Notification Message 2\")",
                  "Intent#1.putExtra(bigIcon, \"notification_icon\")",
                  "Intent#1.putExtra(smallIcon, \"notification_icon\")",
                  "Intent#1.putExtra(color, -5381087)",  // 0xFFADE421
                  "PendingIntent.getBroadcast(Activity, 0, Intent#1, 0xc000000)",
                  "AlarmManager.set(2, 7205000, PendingIntent(Intent#1))",
              }));
    notifications.CancelAll();
    notifications.ClearShown();
    // The cancelling intent carries no extras and still finds the alarm: Android matches pending
    // intents by request code and by the intent without its extras. The receiver class and the
    // request code 0 must therefore stay the same as in Schedule.
    EXPECT_EQ(
        Take(),
        (Calls{"new Intent(Activity, com.splotchly.platform.ReminderReceiver) -> Intent#2",
               "PendingIntent.getBroadcast(Activity, 0, Intent#2, 0xc000000)",
               "AlarmManager.cancel(PendingIntent(Intent#2))", "NotificationManager.cancelAll()"}));
}

TEST_F(JniServicesTest, AnalyticsGoThroughTheBridgeAndInitialiseOnce) {
    engine::android::AndroidAnalytics analytics(jni, kBridgeClass);
    int ready = 0;
    analytics.StartGameAnalytics();
    analytics.InitializeAppEvents([&] { ++ready; });
    // A second request before the first is done adds its callback but no second Java call: the log
    // below holds a single initializeAppEvents line.
    analytics.InitializeAppEvents([&] { ++ready; });
    analytics.Step();
    EXPECT_EQ(ready, 0);
    SetStaticBool(kBridgeClass, "ready", true);
    // Readiness is noticed by polling in Step, not by a call from Java. The Step before the flag
    // was set ran no callback; this one runs both.
    analytics.Step();
    EXPECT_EQ(ready, 2);
    EXPECT_TRUE(analytics.appEventsInitialized());
    analytics.ActivateApp();
    analytics.LogAppEvent(
        {.name = "reward_shown", .valueToSum = std::nullopt, .parameters = {{"placement", "x2"}}});
    EXPECT_EQ(analytics.appEventsApiVersion(), "bridge 1");
    EXPECT_EQ(Take(), (Calls{"Analytics.startGameAnalytics()", "Analytics.initializeAppEvents()",
                             "Analytics.activateApp()",
                             "Analytics.logAppEvent(reward_shown, none, placement=x2)"}));
}

TEST_F(JniServicesTest, DeviceModelTextSurvivesAnyBytesBothWays) {
    engine::android::AndroidDevice device(jni);
    EXPECT_EQ(device.model(), "Pixel 7 \"Pro\" & Co #1?");
    EXPECT_EQ(device.type(), engine::DeviceType::Handheld);
    device.KeepScreenAwake(true);
    EXPECT_EQ(Take(), (Calls{"Window.addFlags(128)"}));
    // Text outside the game (a model, a share text) may hold bytes that are not UTF-8.
    LocalRef odd = jni->String("caf\xC3\xA9 \xF0\x9F\x8E\xA8 bad\xFF");
    // The two-byte é and the four-byte emoji come back byte for byte, though the emoji is a
    // surrogate pair in Java and JNI's own modified UTF-8 would write it in six bytes. FF cannot
    // occur in UTF-8, so it turns into the replacement character U+FFFD, EF BF BD.
    EXPECT_EQ(jni->Utf8(odd.as<jstring>()), "caf\xC3\xA9 \xF0\x9F\x8E\xA8 bad\xEF\xBF\xBD");
}

// The game's own store script on the Android platform: the settings' share button ends in the
// chooser, and in flight mode in the popup with nothing sent to Java.
TEST_F(JniServicesTest, TheGamesShareButtonReachesTheChooserThroughTheInstalledPlatform) {
    engine::Engine engine(engine::EngineConfig{.headless = true});
    engine::android::AndroidPlatform::Install(
        engine, env, jni->activity(),
        {.reminderReceiverClass = kReceiverClass, .analyticsBridgeClass = kBridgeClass});
    engine.scenes().CreateScene("game");
    auto& store = engine.activeScene().CreateGameObject("StoreScript").AddComponent<StoreScript>();
    int popups = 0;
    // Stands in for the popup and only counts, so the test needs no user interface.
    store.popupScreen = [&](const std::string&, const std::string&, bool) { ++popups; };
    engine.RunFrames(1);
    // Also empties the log, so that the next list holds the lines of the share alone and the
    // indexes 3 and 7 fit.
    EXPECT_EQ(Take(), Calls{"Window.addFlags(128)"});
    store.SocialSharing();
    const Calls calls = Take();
    // The same eight lines as a plain text share: index 3 is the text extra, index 7 the start of
    // the chooser.
    ASSERT_EQ(calls.size(), 8u);
    EXPECT_EQ(
        calls[3],
        "Intent#1.putExtra(android.intent.extra.TEXT, \"To be expert in paint, Play Splotchly!\n" +
            Constants::APPLICATION_URL_ANDROID + "\")");
    EXPECT_EQ(calls[7], "Activity.startActivity(Intent#2)");
    SetStaticInt("android/net/ConnectivityManager", "transport", -1);
    store.SocialSharing();
    EXPECT_TRUE(Take().empty());
    // Counts over both presses of the button, the one with a network and the one without.
    EXPECT_EQ(popups, 1);
}

TEST_F(JniServicesTest, ReachabilityFollowsTheActiveNetworksTransport) {
    engine::android::AndroidNetwork network(jni);
    const std::pair<int, engine::NetworkReachability> cases[] = {
        {1, engine::NetworkReachability::ReachableViaLocalAreaNetwork},    // Wi-Fi
        {3, engine::NetworkReachability::ReachableViaLocalAreaNetwork},    // Ethernet
        {0, engine::NetworkReachability::ReachableViaCarrierDataNetwork},  // cellular
        {-1, engine::NetworkReachability::NotReachable},                   // flight mode
    };
    // One network object serves all four cases, so the transport has to be read anew on each call;
    // a remembered answer would fail when the expected value changes. The streamed transport tells
    // which case failed.
    for (const auto& [transport, expected] : cases) {
        SetStaticInt("android/net/ConnectivityManager", "transport", transport);
        EXPECT_EQ(network.reachability(), expected) << transport;
    }
}

}  // namespace
