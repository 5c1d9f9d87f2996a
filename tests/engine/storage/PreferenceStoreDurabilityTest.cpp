#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "engine/log/Debug.h"
#include "engine/storage/PreferenceStore.h"
#include "support/StoreGeneration.h"
#include "support/TempDirectory.h"

extern char** environ;

namespace engine {
namespace {

namespace fs = std::filesystem;

// Starts the writer on `dir`, lets it run for `runFor` (counted from its first completed save
// when `afterFirstSave`, else from its start), kills it with SIGKILL and answers the last
// generation it reported as saved (0 when it reported none).
int RunAndKill(const fs::path& dir, std::chrono::microseconds runFor, bool afterFirstSave) {
    int out[2];
    EXPECT_EQ(pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string exe = STORE_WRITER, arg = dir.string();
    char* argv[] = {exe.data(), arg.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    EXPECT_EQ(spawned, 0) << "cannot start " << exe;

    std::string reported;
    char buf[4096];
    const auto readSome = [&] {
        const ssize_t n = read(out[0], buf, sizeof buf);
        if (n > 0) reported.append(buf, static_cast<std::size_t>(n));
        return n > 0;
    };
    // Once it has saved, the writer does nothing but save, so these kills land inside saves.
    while (afterFirstSave && reported.find('\n') == std::string::npos && readSome()) {
    }
    std::this_thread::sleep_for(runFor);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own, status " << status;
    while (readSome()) {
    }
    close(out[0]);

    // Only whole lines count: a line cut by the kill was never completely reported.
    const std::size_t end = reported.rfind('\n');
    if (end == std::string::npos) return 0;
    const std::size_t begin = end == 0 ? std::string::npos : reported.rfind('\n', end - 1);
    const std::size_t start = begin == std::string::npos ? 0 : begin + 1;
    return std::stoi(reported.substr(start, end - start));
}

TEST(PreferenceStoreDurabilityTest, KilledWriterLeavesTheLastSaveOrALaterOneWhole) {
    Debug::UseNoSink();
    test::TempDirectory dir;
    {
        PreferenceStore store({.directory = dir.Path()});
        test::StoreGeneration::Write(store, 0);
        ASSERT_TRUE(store.Save());
    }
    std::mt19937 rng(20261223);
    std::uniform_int_distribution<int> delayUs(0, 20000);
    std::int32_t previous = 0;
    // Odd rounds count from the writer's start so that some kills hit it while it opens and
    // recovers the file; even ones count from its first save so that they hit saves in progress.
    for (int round = 0; round < 60; ++round) {
        const bool afterFirstSave = round % 2 == 0;
        const int reported =
            RunAndKill(dir.Path(), std::chrono::microseconds(delayUs(rng)), afterFirstSave);
        if (afterFirstSave) {
            ASSERT_GT(reported, previous) << "the writer never saved in round " << round;
        }
        LogCapture log;
        PreferenceStore store({.directory = dir.Path()});
        ASSERT_TRUE(store.IsPersistent());
        std::string why;
        const std::int32_t found = test::StoreGeneration::Read(store, why);
        ASSERT_GE(found, 0) << "after round " << round << ": " << why;
        // The writer may have finished one more save than it managed to report.
        EXPECT_GE(found, reported) << "after round " << round;
        EXPECT_LE(found, std::max(reported, previous) + 1) << "after round " << round;
        EXPECT_GE(found, previous) << "after round " << round;
        EXPECT_EQ(log.Count("", LogLevel::Error), 0) << "after round " << round;
        previous = found;
    }
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
        EXPECT_EQ(entry.path().filename().string().find(".bad-"), std::string::npos)
            << entry.path();
    }
    Debug::UseStderr();
}

}  // namespace
}  // namespace engine
