/*
 * Checks where log lines end up: in a capture held by the test, in a file and on the terminal. The
 * sink is a setting shared by the whole process, so each test chooses one, logs, and goes back to
 * stderr before it ends. Captures work beside the sink and see lines even when it is off.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/log/Debug.h"
#include "engine/log/StderrCapture.h"

namespace engine {
namespace {

TEST(DebugTest, CaptureSeesLinesByLevelWhileSinkIsOff) {
    Debug::UseNoSink();
    LogCapture capture;
    Debug::Log("Game Complete");
    Debug::LogError("bad data");
    // Without a level, Contains looks among the plain lines, so the error logged above is found
    // only when its level is named.
    EXPECT_TRUE(capture.Contains("Game Complete"));
    EXPECT_FALSE(capture.Contains("bad data"));
    EXPECT_TRUE(capture.Contains("bad data", LogLevel::Error));
    EXPECT_EQ(capture.Lines().size(), 2u);
    Debug::UseStderr();
}

// A line given in pieces reads as the pieces joined, in the file and in a capture.
TEST(DebugTest, ALineInPiecesIsWrittenAndCapturedWhole) {
    // The process id in the name keeps test processes that run at the same time off each other's
    // file.
    const auto path = std::filesystem::temp_directory_path() /
                      ("splotchly-debug-pieces-" + std::to_string(::getpid()) + ".txt");
    ASSERT_TRUE(Debug::UseFile(path.string()));
    {
        LogCapture capture;
        Debug::LogError({"Go to Paint: ", std::string("AI_0")});
        Debug::Log({"a", "", "b"});
        // No pieces at all still make a line, with empty text; the file shows it as the bare level
        // tag.
        Debug::LogWarning({});
        // An ASSERT, because the lines below index into the list.
        ASSERT_EQ(capture.Lines().size(), 3u);
        EXPECT_EQ(capture.Lines()[0].text, "Go to Paint: AI_0");
        EXPECT_EQ(capture.Lines()[1].text, "ab");
        EXPECT_EQ(capture.Lines()[2].text, "");
    }
    // Moves the log off the file before it is read and removed.
    Debug::UseStderr();
    std::ifstream file(path);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string written((std::istreambuf_iterator<char>(file)), {});
    EXPECT_EQ(written, "[error] Go to Paint: AI_0\n[info] ab\n[warning] \n");
    std::filesystem::remove(path);
}

// With the log in a file, the terminal gets the problems and the announcement; the program's
// own lines, traces at error level included, stay in the file.
TEST(DebugTest, TheTerminalGetsProblemsAndTheAnnouncementTheFileEverything) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("splotchly-debug-echo-" + std::to_string(::getpid()) + ".txt");
    ASSERT_TRUE(Debug::UseFile(path.string()));
    Debug::EchoProblemsToStderr(true);
    std::string terminal;
    {
        LogCapture capture;
        StderrCapture err;
        Debug::Announce("splotchly 1 ready");
        Debug::Log("Setting Button Clicked");
        // Recorded at error level just like LogError below, yet expected to be absent from the
        // terminal: the call decides the echo, not the level.
        Debug::TraceError({"Go to Paint: ", "AI_0"});
        Debug::TraceWarning("a warning the program writes on purpose");
        Debug::LogError("the save failed: disk full");
        Debug::LogWarning("no sound device");
        // Taken inside the block, while the capture object still exists.
        terminal = err.Release();
        EXPECT_EQ(capture.Count("Go to Paint: AI_0", LogLevel::Error), 1);
        EXPECT_EQ(capture.Count("splotchly 1 ready"), 1);
    }
    // The echo is a separate switch from the sink and has to be turned off by itself.
    Debug::EchoProblemsToStderr(false);
    Debug::UseStderr();
    EXPECT_EQ(terminal,
              "[info] splotchly 1 ready\n[error] the save failed: disk full\n"
              "[warning] no sound device\n");
    std::ifstream file(path);
    const std::string written((std::istreambuf_iterator<char>(file)), {});
    // All six lines, in the order of the calls.
    EXPECT_EQ(written,
              "[info] splotchly 1 ready\n[info] Setting Button Clicked\n[error] Go to Paint: "
              "AI_0\n[warning] a warning the program writes on purpose\n[error] the save "
              "failed: disk full\n[warning] no sound device\n");
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace engine
