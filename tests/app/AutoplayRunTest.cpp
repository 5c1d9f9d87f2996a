// Runs of many levels played by the bot, as the game binary prints them: one line per level
// and a summary, the same bytes for the same seed, and the saved level number following the
// wins.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/PreferenceStore.h"
#include "support/RunCommand.h"
#include "support/TempDirectory.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Standard output of a headless bot run on a fresh data folder, then "rc=<exit status>".
std::string Play(const test::TempDirectory& dir, const std::string& folder, int levels,
                 const std::string& extra = "") {
    return test::RunCommand(std::string(SPLOTCHLY_BINARY) +
                            " --headless --autoplay --seed 7 --levels " + std::to_string(levels) +
                            " --log /dev/null --services-log /dev/null --data-dir " +
                            (dir.Path() / folder).string() + " " + extra + "; echo rc=$?");
}

TEST(AutoplayRunTest, PrintsALinePerLevelAndASummaryTheSameForTheSameSeed) {
    test::TempDirectory dir;
    const std::string first = Play(dir, "a", 3);
    const std::string second = Play(dir, "b", 3);
    EXPECT_EQ(first, second);
    const std::vector<std::string> lines = Lines(first);
    ASSERT_EQ(lines.size(), 5u) << first;
    const std::regex level(
        R"(level ([0-9]+) winner=(Player|AI_0|AI_1) seconds=[0-9]+\.[0-9]{2} player_ticks=[0-9]+ )"
        R"(rival_ticks=[0-9]+ knockdowns=[0-9]+ rival_best=[0-3]\.[0-9]{2})");
    int wins = 0;
    for (int i = 0; i < 3; ++i) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(lines[static_cast<std::size_t>(i)], m, level))
            << lines[static_cast<std::size_t>(i)];
        EXPECT_EQ(m[1], std::to_string(i + 1));
        wins += m[2] == "Player" ? 1 : 0;
    }
    const std::string levelNow = std::to_string(1 + wins);
    EXPECT_TRUE(std::regex_match(
        lines[3],
        std::regex("summary levels=3 wins=" + std::to_string(wins) +
                   " losses=" + std::to_string(3 - wins) +
                   R"( seconds_median=[0-9]+\.[0-9]{2} knockdowns=[0-9]+ level_now=)" + levelNow)))
        << lines[3];
    EXPECT_EQ(lines[4], "rc=0");
    // The run saved its progress on the way out: the level after the last one won.
    engine::PreferenceStore store(engine::PreferenceStoreDef{.directory = dir.Path() / "a"});
    EXPECT_NE(store.GetString("gameData", "").find("\"currentLevelNumber\":" + levelNow),
              std::string::npos)
        << store.GetString("gameData", "");
}

// A bot that never moves loses its levels or leaves them standing; past the time limit a level
// ends with no winner, counts as not won, and the run still succeeds.
TEST(AutoplayRunTest, AnIdlePlayersLevelPastTheCapEndsWithNoWinner) {
    test::TempDirectory dir;
    const std::string out = Play(dir, "idle", 2, "--bot-speed 0 --level-cap 12");
    const std::vector<std::string> lines = Lines(out);
    ASSERT_EQ(lines.size(), 4u) << out;
    const std::regex level(
        R"(level [12] winner=none seconds=1[23]\.[0-9]{2} player_ticks=0 rival_ticks=[0-9]+ )"
        R"(knockdowns=[0-9]+ rival_best=0\.[0-9]{2})");
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(std::regex_match(lines[static_cast<std::size_t>(i)], level))
            << lines[static_cast<std::size_t>(i)];
    EXPECT_TRUE(
        std::regex_search(lines[2], std::regex(" wins=0 losses=2 .* level_now=1 unfinished=2$")))
        << lines[2];
    EXPECT_EQ(lines[3], "rc=0");
}

// Not the bot: a person's key presses, written down (tests/data/level1-keys.txt), win the
// first level — it can be won with the steering keys alone, keeping off the streets.
TEST(AutoplayRunTest, AScriptedPlayerWithTheSteeringKeysWinsTheFirstLevel) {
    test::TempDirectory dir;
    const std::string out = test::RunCommand(
        std::string(SPLOTCHLY_BINARY) + " --headless --seed 7 --levels 1 --input " +
        SPLOTCHLY_SOURCE_DIR + "/tests/data/level1-keys.txt --log /dev/null --services-log " +
        "/dev/null --data-dir " + (dir.Path() / "d").string() + "; echo rc=$?");
    EXPECT_TRUE(std::regex_search(out, std::regex("^level 1 winner=Player "))) << out;
    EXPECT_NE(out.find("rc=0"), std::string::npos) << out;
}

TEST(AutoplayRunTest, ARunCutShortSaysSoAndFails) {
    test::TempDirectory dir;
    const std::string out = test::RunCommand(
        std::string(SPLOTCHLY_BINARY) + " --headless --autoplay --levels 2 --frames 600 --log " +
        "/dev/null --data-dir " + (dir.Path() / "d").string() + " 2>&1; echo rc=$?");
    EXPECT_EQ(out, "splotchly: the run ended before 2 levels were played\nrc=1\n");
}

}  // namespace
