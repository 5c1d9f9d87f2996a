// The game as a separate process, the way a player's phone runs it: a clean quit from the
// exit question, and a kill without warning after the app went to the background.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/PreferenceStore.h"
#include "support/TempDirectory.h"

extern char** environ;

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Starts the game headless on a data folder with an input script; answers its pid.
pid_t StartGame(const test::TempDirectory& dir, const std::string& script, long long frames) {
    std::ofstream(dir.Path() / "input.txt") << script;
    const std::string data = (dir.Path() / "data").string(),
                      log = (dir.Path() / "log.txt").string(),
                      input = (dir.Path() / "input.txt").string(), count = std::to_string(frames);
    std::vector<std::string> args = {SPLOTCHLY_BINARY, "--headless", "--seed",     "1",
                                     "--frames",       count,        "--data-dir", data,
                                     "--log",          log,          "--input",    input};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, SPLOTCHLY_BINARY, nullptr, nullptr, argv.data(), environ), 0);
    return pid;
}

int WaitExit(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

std::string SavedRecord(const test::TempDirectory& dir) {
    engine::PreferenceStore store(engine::PreferenceStoreDef{.directory = dir.Path() / "data"});
    return store.GetString("gameData", "");
}

// Type the name into the field, then end editing with Return.
constexpr const char* kTypeName =
    "120 click 270 275\n"
    "130 text Zoë\n"
    "140 key Return\n";

TEST(ShellProcessTest, TheNameSurvivesACleanQuitFromTheExitQuestionBeforeTheFramesRunOut) {
    test::TempDirectory dir;
    const pid_t pid =
        StartGame(dir, std::string(kTypeName) + "200 key Back\n220 click 175 385\n", 5000);
    EXPECT_EQ(WaitExit(pid), 0);
    const std::string log = ReadFile(dir.Path() / "log.txt");
    EXPECT_NE(log.find("Name Complete: Zoë"), std::string::npos) << log;
    EXPECT_NE(log.find("Quit From Application"), std::string::npos) << log;
    EXPECT_EQ(log.find("exits after 5000 frames"), std::string::npos) << log;
    EXPECT_NE(SavedRecord(dir).find("\"playerName\":\"Zoë\""), std::string::npos);
}

TEST(ShellProcessTest, TheNameSurvivesAKillAfterTheAppWentToTheBackground) {
    test::TempDirectory dir;
    const pid_t pid = StartGame(dir, std::string(kTypeName) + "200 pause\n", 1'000'000'000);
    // Wait for the pause to be handled, then kill the process as a phone would.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool paused = false;
    while (!paused && std::chrono::steady_clock::now() < deadline) {
        paused =
            ReadFile(dir.Path() / "log.txt").find("Paused: progress saved") != std::string::npos;
        if (!paused) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    EXPECT_EQ(WaitExit(pid), -SIGKILL);
    ASSERT_TRUE(paused) << ReadFile(dir.Path() / "log.txt");
    const std::string record = SavedRecord(dir);
    EXPECT_NE(record.find("\"playerName\":\"Zoë\""), std::string::npos) << record;
}

}  // namespace
