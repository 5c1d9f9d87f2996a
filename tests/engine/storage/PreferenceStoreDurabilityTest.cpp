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

// Starts the writer on `dir`, lets it run for `runFor`, kills it with SIGKILL and answers the
// last generation it reported as saved (0 when it reported none).
int RunAndKill(const fs::path& dir, std::chrono::microseconds runFor) {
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

    std::this_thread::sleep_for(runFor);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own, status " << status;

    std::string reported;
    char buf[4096];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;)
        reported.append(buf, static_cast<std::size_t>(n));
    close(out[0]);
    // Only whole lines count: a line cut by the kill was never completely reported.
    const std::size_t end = reported.rfind('\n');
    if (end == std::string::npos) return 0;
    const std::size_t begin = reported.rfind('\n', end - 1);
    return std::stoi(reported.substr(begin == std::string::npos ? 0 : begin + 1, end));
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
    std::uniform_int_distribution<int> delayUs(0, 40000);
    std::int32_t previous = 0;
    int kills = 0, progressed = 0;
    for (; kills < 60; ++kills) {
        const int reported = RunAndKill(dir.Path(), std::chrono::microseconds(delayUs(rng)));
        LogCapture log;
        PreferenceStore store({.directory = dir.Path()});
        ASSERT_TRUE(store.IsPersistent());
        std::string why;
        const std::int32_t found = test::StoreGeneration::Read(store, why);
        ASSERT_GE(found, 0) << "after kill " << kills << ": " << why;
        // The writer may have finished one more save than it managed to report.
        EXPECT_GE(found, reported) << "after kill " << kills;
        EXPECT_LE(found, std::max(reported, previous) + 1) << "after kill " << kills;
        EXPECT_GE(found, previous);
        EXPECT_EQ(log.Count("", LogLevel::Error), 0) << "after kill " << kills;
        progressed += found > previous ? 1 : 0;
        previous = found;
    }
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
        EXPECT_EQ(entry.path().filename().string().find(".bad-"), std::string::npos)
            << entry.path();
    }
    // The kills must have landed while saves were going on, not only before the first one.
    EXPECT_GT(progressed, kills / 3);
    Debug::UseStderr();
}

}  // namespace
}  // namespace engine
