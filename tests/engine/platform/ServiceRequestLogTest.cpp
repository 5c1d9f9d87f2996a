/*
 * Puts the request log over a recording device and checks that requests end up as JSON lines in a
 * file instead of on the device. Install wraps the services that are in place at the time, so the
 * recorder has to be installed first. Questions such as reachability and model pass through to the
 * device, and so does Quit, which is logged as well.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ServiceRequestLog.h"
#include "engine/render/Texture.h"
#include "support/EngineFixture.h"
#include "support/RecordingPlatform.h"
#include "support/TempDirectory.h"

namespace {

using nlohmann::json;

class ServiceRequestLogTest : public testing_support::EngineFixture {};

TEST_F(ServiceRequestLogTest, RequestsBecomeLinesAndNeverReachTheDevice) {
    test::TempDirectory dir;
    auto device = testing_support::RecordingPlatform::Install(engine.platform());
    device->reachabilityAnswer = engine::NetworkReachability::NotReachable;
    device->modelAnswer = "Model X";
    ASSERT_TRUE(
        engine::ServiceRequestLog::Install(engine.platform(), (dir / "req.jsonl").string()));
    auto& p = engine.platform();
    engine::LogCapture log;
    // A refused URL gives a warning and no line: the first line in the file is the https address
    // opened next.
    EXPECT_FALSE(p.urls().OpenUrl("file:///etc/passwd"));
    EXPECT_TRUE(log.Contains("URL refused", engine::LogLevel::Warning));
    EXPECT_TRUE(p.urls().OpenUrl("https://splotchly.com/privacy"));
    // The line break in the text must be escaped in the file, or it would split the request over
    // two lines.
    p.sharing().ShareText({.text = "hi\n", .subject = "s", .chooserTitle = "Share on"});
    p.haptics().Play(engine::HapticKind::Heavy);
    engine::LocalNotification n;
    n.delayMs = 7'200'000;
    n.background = {173, 228, 33, 255};
    EXPECT_TRUE(p.notifications().Schedule(n));
    p.notifications().CancelAll();
    bool ready = false;
    p.analytics().InitializeAppEvents([&] { ready = true; });
    p.quit().Quit();
    // Questions are still answered by the device; only Quit passes through.
    EXPECT_EQ(p.network().reachability(), engine::NetworkReachability::NotReachable);
    EXPECT_EQ(p.device().model(), "Model X");
    EXPECT_TRUE(ready);
    // The sharing, haptic and reminder requests above would show up here if they had reached the
    // device.
    EXPECT_EQ(device->calls, std::vector<std::string>{"Quit"});

    std::ifstream in(dir / "req.jsonl");
    std::vector<json> lines;
    // Each line is parsed on its own, and a malformed one throws and fails the test.
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
    // Seven are the opened URL, the share, the haptic, the reminder, the cancel, the analytics
    // start and the quit; the two questions add none.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(
        lines[0],
        (json{{"service", "urls"}, {"request", "open"}, {"url", "https://splotchly.com/privacy"}}));
    EXPECT_EQ(lines[1]["text"], "hi\n");
    EXPECT_EQ(lines[2]["kind"], "heavy");
    EXPECT_EQ(lines[3]["delayMs"], 7'200'000);
    EXPECT_EQ(lines[3]["background"], (json{173, 228, 33, 255}));
    EXPECT_EQ(lines[4]["request"], "cancelAll");
    EXPECT_EQ(lines[5]["request"], "initializeAppEvents");
    EXPECT_EQ(lines[6]["request"], "quit");
}

// Every field of the installed set must be the log's own wrapper: a field left as it was
// would act on the device behind the log. Adding a service to PlatformServices adds it here.
TEST_F(ServiceRequestLogTest, EveryServiceIsWrapped) {
    test::TempDirectory dir;
    testing_support::RecordingPlatform::Install(engine.platform());
    // Copied by value, so it still holds the recorder's services after Install replaces the set.
    const engine::PlatformServices before = engine.platform().services();
    ASSERT_TRUE(
        engine::ServiceRequestLog::Install(engine.platform(), (dir / "req.jsonl").string()));
    std::vector<const void*> was;
    // The addresses are matched by position below, which relies on both passes visiting the fields
    // in the same order.
    engine::ForEachService(before, [&](auto, const auto& field) { was.push_back(field.get()); });
    std::size_t i = 0;
    engine::ForEachService(engine.platform().services(), [&](auto name, const auto& field) {
        ASSERT_NE(field, nullptr) << name;
        EXPECT_NE(field.get(), was[i++]) << name << " reaches the device past the request log";
    });
    // Both passes must have visited the same number of fields.
    EXPECT_EQ(i, was.size());
}

}  // namespace
