/*
 * Runs the store and notification scripts on the desktop platform and reads their service requests
 * back from a log file with one JSON object per line. Each run has its own engine and file, so one
 * test can compare online with offline, or one session with the next. The first line of a file is
 * always what a script asked for at its start, which gives the later lines their fixed places.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "core/data/Constants.h"
#include "core/data/DataManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ServiceRequestLog.h"
#include "engine/platform/desktop/DesktopPlatform.h"
#include "engine/runtime/Engine.h"
#include "managers/notifications/LocalNotificationScript.h"
#include "managers/store/StoreScript.h"
#include "support/BoundStore.h"
#include "support/TempDirectory.h"

namespace {

using nlohmann::json;

// The game's services on the real desktop platform with the network forced (--network) and
// every request written down (--services-log), as a headless CI run has them.
struct CiRun {
    // The platform goes in first and the request log is installed on it afterwards; the scene
    // comes last, so everything a script asks for is written down. The file's directory also
    // serves as the data directory.
    CiRun(const std::filesystem::path& requests, std::optional<bool> network) {
        engine::desktop::DesktopPlatform::Install(
            engine, {.dataDirectory = requests.parent_path(), .network = network});
        EXPECT_TRUE(engine::ServiceRequestLog::Install(engine.platform(), requests.string()));
        engine.scenes().CreateScene("game");
    }
    // The default initialiser builds the engine before the constructor body uses it, and each
    // CiRun gets a new one.
    engine::Engine engine{engine::EngineConfig{.headless = true}};
};

// A file that cannot be opened gives an empty list, while a malformed line makes json::parse throw
// and so fails the test.
std::vector<json> Lines(const std::filesystem::path& file) {
    std::vector<json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
    return lines;
}

TEST(ServiceRequestFlowTest, ShareAndPrivacyAskForTheNetworkFirst) {
    test::TempDirectory dir;
    for (const bool online : {false, true}) {
        const auto file = dir / (online ? "on.jsonl" : "off.jsonl");
        CiRun run(file, online);
        std::vector<std::string> popups;
        auto& store =
            run.engine.activeScene().CreateGameObject("StoreScript").AddComponent<StoreScript>();
        // Replaces the real popup with a record of title, content and button count joined by bars,
        // so a whole popup compares as one string.
        store.popupScreen = [&](const std::string& title, const std::string& content, bool single) {
            popups.push_back(title + "|" + content + "|" + (single ? "one" : "two"));
        };
        // One frame runs the script's start, which writes the keepScreenAwake line expected first
        // in both cases.
        run.engine.RunFrames(1);
        store.SocialSharing();
        store.PrivacyPolicy();
        // Read while the engine is still running, so each request has to be in the file by the
        // time its call returns.
        const auto lines = Lines(file);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0]["request"], "keepScreenAwake");
        if (!online) {
            EXPECT_EQ(lines.size(), 1u) << "no request without a network";
            // Two equal entries, one for the refused share and one for the refused privacy page.
            EXPECT_EQ(popups, (std::vector<std::string>(
                                  2, "Splotchly|\nPlease connect to internet\n|one")));
        } else {
            EXPECT_TRUE(popups.empty());
            // The start's request, the share and the opened page, in the order of the calls.
            ASSERT_EQ(lines.size(), 3u);
            EXPECT_EQ(lines[1]["service"], "sharing");
            EXPECT_EQ(lines[1]["text"], "To be expert in paint, Play Splotchly!\n" +
                                            Constants::APPLICATION_URL_ANDROID);
            EXPECT_EQ(lines[1]["subject"], "Splotchly - Support Request");
            // Compares the whole object, so an extra or missing key fails as well.
            EXPECT_EQ(lines[2], (json{{"service", "urls"},
                                      {"request", "open"},
                                      {"url", Constants::PRIVACY_POLICY}}));
        }
    }
}

TEST(ServiceRequestFlowTest, QuittingSchedulesTheReminderAndTheNextStartCancelsItFirst) {
    test::TempDirectory dir;
    // Lives outside the loop, so both sessions see the same stored preference.
    test::BoundStore store;
    DataManager::SetInt(Constants::NOTIFICATION, 0);
    // Two engines one after the other act as two sessions of the game.
    for (const char* name : {"first.jsonl", "second.jsonl"}) {
        CiRun run(dir / name, true);
        run.engine.activeScene()
            .CreateGameObject("Notifications")
            .AddComponent<LocalNotificationScript>();
        run.engine.RunFrames(3);
        run.engine.SetApplicationPaused(true);  // pausing schedules nothing
        run.engine.Shutdown();
    }
    for (const char* name : {"first.jsonl", "second.jsonl"}) {
        const auto lines = Lines(dir / name);
        // A request made by the pause would show up as a fourth line.
        ASSERT_EQ(lines.size(), 3u) << name;
        EXPECT_EQ(lines[0]["request"], "cancelAll");
        EXPECT_EQ(lines[1]["request"], "clearShown");
        EXPECT_EQ(lines[2], (json{{"service", "notifications"},
                                  {"request", "schedule"},
                                  {"delayMs", 7'200'000},
                                  {"title", "Splotchly"},
                                  {"message", "Notification Message 2"},
                                  {"background", {173, 228, 33, 255}},
                                  {"bigIcon", "notification_icon"},
                                  {"smallIcon", "notification_icon"},
                                  {"actions", json::array()}}));
    }
}

}  // namespace
