#pragma once

namespace app {

// The names the game goes by on each platform, handed to the platform installs: the engine
// knows none of them.
struct AppNames {
    // The desktop window's title.
    static constexpr const char* kWindowTitle = "Splotchly";
    // Classes packaged with the Android app, in JNI spelling: the broadcast receiver that posts
    // the reminder, and the bridge the analytics SDKs fill in.
    static constexpr const char* kReminderReceiverClass = "com/splotchly/platform/ReminderReceiver";
    static constexpr const char* kAnalyticsBridgeClass = "com/splotchly/platform/Analytics";
};

}  // namespace app
