/*
 * Checks the desktop analytics service, which appends each request to a JSON lines file in a given
 * directory. The tests call the service and read the file back, looking at the fields, the
 * escaping and the moment the callbacks fire. The last test writes past a small size limit to see
 * the file rotated to a second name.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/desktop/DesktopAnalytics.h"
#include "support/TempDirectory.h"

namespace {

using engine::desktop::DesktopAnalytics;
using nlohmann::json;

std::vector<json> ReadLines(const std::filesystem::path& file) {
    std::vector<json> lines;
    std::ifstream in(file);
    // Parses line by line, so a record with an unescaped newline would throw here instead of
    // passing unnoticed.
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
    return lines;
}

TEST(DesktopAnalyticsTest, EachRequestIsOneEscapedJsonLineAndInitCompletesNextFrame) {
    test::TempDirectory dir;
    DesktopAnalytics analytics(dir.Path());
    int ready = 0;
    analytics.StartGameAnalytics();
    analytics.InitializeAppEvents([&] { ++ready; });
    analytics.InitializeAppEvents([&] { ++ready; });  // joins the one in flight
    EXPECT_FALSE(analytics.appEventsInitialized());
    EXPECT_EQ(ready, 0);
    // Completion waits for Step: both callbacks fire in this one call, and neither may run inside
    // InitializeAppEvents.
    analytics.Step();
    EXPECT_TRUE(analytics.appEventsInitialized());
    EXPECT_EQ(ready, 2);
    analytics.ActivateApp();
    analytics.LogAppEvent(
        {.name = "odd \"name\"\n", .valueToSum = 2.5, .parameters = {{"placement", "bad\xFF"}}});

    const auto lines = ReadLines(dir / "analytics.jsonl");
    // Five requests give four lines, because the second initialisation joined the first and wrote
    // nothing.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["service"], "game-analytics");
    EXPECT_EQ(lines[1]["event"], "initialize");
    EXPECT_EQ(lines[2]["event"], "activate_app");
    EXPECT_EQ(lines[3]["name"], "odd \"name\"\n");
    EXPECT_EQ(lines[3]["valueToSum"], 2.5);
    // The byte FF is not valid UTF-8, so it comes back as the replacement character U+FFFD, which
    // is EF BF BD in UTF-8.
    EXPECT_EQ(lines[3]["parameters"]["placement"], "bad\xEF\xBF\xBD");
    for (const json& line : lines) {
        EXPECT_EQ(line["time"].get<std::string>().size(), 20u);
        // The field counts are exact, so any field added to a record has to be accounted for here.
        EXPECT_EQ(line.size(), line.contains("name") ? 6u : 3u) << line.dump();  // no identifiers
    }
}

TEST(DesktopAnalyticsTest, TheFileIsRotatedBeforeItPassesItsLimit) {
    test::TempDirectory dir;
    DesktopAnalytics analytics(dir.Path(), 1000);
    for (int i = 0; i < 40; ++i) analytics.ActivateApp();
    const auto current = std::filesystem::file_size(dir / "analytics.jsonl");
    // file_size throws when the file is missing, so this line also proves that a rotation took
    // place.
    const auto old = std::filesystem::file_size(dir / "analytics.jsonl.1");
    EXPECT_LE(current, 1000u);
    EXPECT_LE(old, 1000u);
    // Rotation has to wait until the next line no longer fits; a file moved aside much earlier
    // would be under 900 bytes.
    EXPECT_GT(old, 900u);
    // The total may be below 40, since a later rotation can replace the older file and its lines.
    EXPECT_EQ(
        ReadLines(dir / "analytics.jsonl").size() + ReadLines(dir / "analytics.jsonl.1").size() <=
            40,
        true);
}

}  // namespace
