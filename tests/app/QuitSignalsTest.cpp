// SIGTERM and Ctrl-C end a run as closing the window does: within a frame or two, saving what
// was played, with the status of a run that ended early (the child processes are the real
// game). A headless run that has rumbled once is the case that matters: starting the game
// controllers is what used to let SDL take the signals.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "core/data/GameData.h"
#include "engine/storage/JsonUtility.h"
#include "engine/storage/PreferenceStore.h"
#include "support/GameProcess.h"
#include "support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The saved level, 0 when nothing was saved.
int SavedLevel(const fs::path& data) {
    engine::PreferenceStore store(engine::PreferenceStoreDef{.directory = data});
    std::string error;
    const auto game =
        engine::JsonUtility::FromJson<GameData>(store.GetString("gameData", ""), error);
    return game ? game->currentLevelNumber : 0;
}

TEST(QuitSignalsTest, AHeadlessRunOfLevelsQuitsAndSavesOnTermAndInterrupt) {
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGINT");
        test::TempDirectory dir;
        // Every level has the bot pick up buckets, and each pickup asks for a rumble.
        test::GameProcess game(
            {SPLOTCHLY_BINARY, "--headless", "--autoplay", "--levels", "1000", "--seed", "1",
             "--data-dir", (dir / "data").string(), "--log", (dir / "log.txt").string()},
            dir / "out.txt", dir / "err.txt");
        ASSERT_TRUE(game.WaitForText(dir / "out.txt", "level 2 ", 300s))
            << test::ReadText(dir / "err.txt");
        game.Signal(signal);
        const auto status = game.Wait(30s);
        ASSERT_TRUE(status) << "still running 30 s after the signal";
        // As a run of levels cut short by a closed window: it says so and fails.
        EXPECT_EQ(*status, 1);
        EXPECT_NE(test::ReadText(dir / "err.txt").find("the run ended before 1000 levels"),
                  std::string::npos)
            << test::ReadText(dir / "err.txt");
        EXPECT_NE(test::ReadText(dir / "log.txt").find("splotchly exits after"), std::string::npos);
        // The bot won level 1 and tapped on to level 2 before level 2 was reported; the
        // signal may come before or after its tap through level 2's result.
        EXPECT_GE(SavedLevel(dir / "data"), 2);
    }
}

TEST(QuitSignalsTest, AWindowQuitsAndSavesOnTerm) {
    test::TempDirectory dir;
    // Mesa's drivers leak a few allocations per context by design (see ScreenshotTest).
    test::GameProcess game(
        {SPLOTCHLY_BINARY, "--seed", "1", "--data-dir", (dir / "data").string(), "--log",
         (dir / "log.txt").string(), "--config", (dir / "settings.conf").string()},
        dir / "out.txt", dir / "err.txt",
        {"SDL_VIDEODRIVER=offscreen", "ASAN_OPTIONS=detect_leaks=0"});
    // The game has started (and saves on quitting) once the settings screen has applied the
    // saved switches, the last step of the start.
    const bool started = game.WaitForText(dir / "log.txt", "Haptic: ", 120s);
    const std::string err = test::ReadText(dir / "err.txt");
    if (game.Wait(0ms) && (err.find("OpenGL ES 3.0 context") != std::string::npos ||
                           err.find("cannot start SDL video") != std::string::npos))
        GTEST_SKIP() << "no offscreen GL here: " << err;
    ASSERT_TRUE(started) << err;
    game.Signal(SIGTERM);
    const auto status = game.Wait(30s);
    ASSERT_TRUE(status) << "still running 30 s after the signal";
    EXPECT_EQ(*status, 0) << test::ReadText(dir / "err.txt");
    EXPECT_NE(test::ReadText(dir / "log.txt").find("splotchly exits after"), std::string::npos);
    EXPECT_EQ(SavedLevel(dir / "data"), 1);
}

}  // namespace
