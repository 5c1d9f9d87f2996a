/*
 * Checks where log lines end up, by running the built game as a child process and by calling the
 * rotation and file log directly. The runs of the game leave out --log, so each writes to `logs`
 * in its data folder while the terminal gets the start line and any problems. The frame count
 * passed to a run reappears in its exit line, which lets a test tell from a file's text which run
 * wrote it. The direct tests work inside the test process, where the log's target and limit are
 * shared state to be put back afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/log/Debug.h"
#include "engine/platform/desktop/LogFiles.h"
#include "support/RunCommand.h"
#include "support/TempDirectory.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a missing log shows up as a failed
// text check.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Throws if the folder does not exist, so an empty set means a folder that is there and holds
// nothing.
std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// A run as a player starts it: no --log, so the log goes to the data folder.
std::string RunAsPlayer(const test::TempDirectory& data, int frames) {
    // Stderr is merged into the captured text and the shell adds the exit status as a last line,
    // "rc=0" for success.
    return test::RunCommand(std::string(SPLOTCHLY_BINARY) + " --headless --frames " +
                            std::to_string(frames) + " --data-dir " + data.Path().string() +
                            " 2>&1; echo rc=$?");
}

TEST(LogFilesTest, EachRunLogsToTheDataFolderAndTheLastFiveAreKept) {
    test::TempDirectory data;
    for (int frames = 1; frames <= 7; ++frames) {
        const std::string out = RunAsPlayer(data, frames);
        EXPECT_TRUE(out.starts_with("[info] splotchly " SPLOTCHLY_VERSION " headless")) << out;
        // One newline ends the start line and the other ends the rc line.
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2)
            << "a clean run says its start line on the terminal and nothing else: " << out;
        EXPECT_TRUE(out.ends_with(")\nrc=0\n")) << out;
    }
    const fs::path logs = data / "logs";
    EXPECT_EQ(Names(logs),
              (std::set<std::string>{"splotchly.log", "splotchly.1.log", "splotchly.2.log",
                                     "splotchly.3.log", "splotchly.4.log"}));
    for (int k = 0; k < 5; ++k) {
        const fs::path file =
            logs / (k == 0 ? "splotchly.log" : "splotchly." + std::to_string(k) + ".log");
        // Higher numbers are older: k = 0 must hold the 7-frame run and k = 4 the 3-frame run, so
        // runs 1 and 2 are gone.
        const std::string text = Read(file);
        EXPECT_NE(text.find("[info] splotchly exits after " + std::to_string(7 - k) + " frames"),
                  std::string::npos)
            << file << "\n"
            << text;
    }
}

TEST(LogFilesTest, ProblemsAlsoReachTheTerminalAndAnUnwritableFolderFallsBackToIt) {
    test::TempDirectory data;
    std::ofstream(data / "preferences.db") << "not a database, not at all, not even close to one";
    const std::string out = RunAsPlayer(data, 2);
    EXPECT_NE(out.find("[error] "), std::string::npos) << out;
    // Besides the start line, only problems.
    EXPECT_EQ(out.find("[info] "), out.rfind("[info] splotchly ")) << out;
    const std::string log = Read(data / "logs" / "splotchly.log");
    EXPECT_NE(log.find("[error] "), std::string::npos) << log;
    EXPECT_NE(log.find("[info] splotchly exits after 2 frames"), std::string::npos) << log;

    // A regular file already has the name `logs`, so the folder cannot be created.
    test::TempDirectory blocked;
    std::ofstream(blocked / "logs") << "a file where the log folder would go";
    const std::string fallback = RunAsPlayer(blocked, 2);
    EXPECT_NE(fallback.find("[warning] no log file: cannot make the log folder " +
                            (blocked / "logs").string()),
              std::string::npos)
        << fallback;
    // This line normally goes to the file alone; without one it must reach the terminal.
    EXPECT_NE(fallback.find("[info] splotchly exits after 2 frames"), std::string::npos)
        << fallback;
    EXPECT_NE(fallback.find("rc=0"), std::string::npos) << fallback;
}

TEST(LogFilesTest, RotationWithOneKeptReplacesTheFile) {
    test::TempDirectory dir;
    std::string error;
    const fs::path first = engine::desktop::LogFiles::Rotate(dir / "logs", "game", 1, error);
    ASSERT_FALSE(first.empty()) << error;
    std::ofstream(first) << "run 1";
    // Rotate returns the path for the next run without creating the file, so with one kept the
    // folder is left empty.
    const fs::path second = engine::desktop::LogFiles::Rotate(dir / "logs", "game", 1, error);
    EXPECT_EQ(second, first);
    EXPECT_EQ(Names(dir / "logs"), std::set<std::string>{})
        << "the previous run's file was dropped";
}

TEST(LogFilesTest, AFileLogStopsAtItsLimitWithOneLineThatSaysSo) {
    test::TempDirectory dir;
    const fs::path file = dir / "capped.log";
    ASSERT_TRUE(engine::Debug::UseFile(file.string()));
    engine::Debug::LimitFileBytes(100);
    for (int i = 0; i < 50; ++i) engine::Debug::Log("line number " + std::to_string(i));
    // Later tests in this process would otherwise inherit the limit and the file.
    engine::Debug::LimitFileBytes(0);
    engine::Debug::UseStderr();
    const std::string text = Read(file);
    // Each line takes 21 bytes with its newline: four make 84 and a fifth would make 105, over the
    // limit of 100. The closing warning is written past the limit, and once for all 46 dropped
    // lines.
    EXPECT_EQ(
        text,
        "[info] line number 0\n[info] line number 1\n[info] line number 2\n[info] line number 3\n"
        "[warning] the log reached its limit of 100 bytes; later lines are dropped\n");
}

}  // namespace
}  // namespace app
