// A recorded run replays to the same run: the game as a separate process records its input,
// and the recording played back with the same seed writes the same log, byte for byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TempDirectory.h"

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the game headless on its own data folder with `options`, its standard output to
// NAME.out; answers its exit status.
int RunGame(const test::TempDirectory& dir, const std::string& name, const std::string& options,
            const std::string& record) {
    const std::string command = std::string(SPLOTCHLY_BINARY) +
                                " --headless --seed 77 --now 2026-12-24T10:00:00Z" +
                                " --data-dir " + (dir / (name + "-data")).string() + " --log " +
                                (dir / (name + ".log")).string() + " " + options + " --record " +
                                record + " > " + (dir / (name + ".out")).string();
    return std::system(command.c_str());
}

TEST(ReplayTest, ARecordedRunPlaysBackToTheSameLogAndRecordsTheSameInput) {
    test::TempDirectory dir;
    // A name typed a key at a time (its space alone), a level steered with keys and the
    // stick, and a trip to the background.
    std::ofstream(dir / "script.txt") << "120 click 270 275\n"
                                         "125 text A\n"
                                         "126 text  \n"
                                         "127 text B\n"
                                         "140 key Return\n"
                                         "260 click 270 120\n"
                                         "400 key-down W\n"
                                         "520 key-up W\n"
                                         "530 stick -0.6 0.8\n"
                                         "700 stick 0 0\n"
                                         "900 pause\n"
                                         "960 resume\n"
                                         "1000 key-down D\n"
                                         "1100 key-up D\n";
    ASSERT_EQ(RunGame(dir, "first", "--frames 4000 --input " + (dir / "script.txt").string(),
                      (dir / "first.rec").string()),
              0);
    ASSERT_EQ(RunGame(dir, "replay", "--frames 4000 --input " + (dir / "first.rec").string(),
                      (dir / "replay.rec").string()),
              0);
    const std::string first = ReadFile(dir / "first.log"), replay = ReadFile(dir / "replay.log");
    // The input reached the game: the name and the level are in the log.
    EXPECT_NE(first.find("Name Complete: A B"), std::string::npos) << first;
    EXPECT_NE(first.find("Color ID: "), std::string::npos) << first;
    EXPECT_EQ(first, replay);
    EXPECT_EQ(ReadFile(dir / "first.rec"), ReadFile(dir / "replay.rec"));
    EXPECT_EQ(ReadFile(dir / "first.rec").rfind("# splotchly ", 0), 0u);
}

TEST(ReplayTest, ARecordedBotLevelPlaysBackWithoutTheBotToTheSameLevel) {
    test::TempDirectory dir;
    // The bot's stick and taps reach the game through the input entry points, so the
    // recording holds all of it: played back with no bot, the level ends the same way.
    ASSERT_EQ(RunGame(dir, "bot", "--autoplay --levels 1", (dir / "bot.rec").string()), 0);
    ASSERT_EQ(RunGame(dir, "replay", "--levels 1 --input " + (dir / "bot.rec").string(),
                      (dir / "replay.rec").string()),
              0);
    const std::string bot = ReadFile(dir / "bot.out");
    EXPECT_EQ(bot.rfind("level 1 winner=", 0), 0u) << bot;
    EXPECT_EQ(ReadFile(dir / "replay.out"), bot);
    EXPECT_EQ(ReadFile(dir / "replay.log"), ReadFile(dir / "bot.log"));
}

}  // namespace
