// The real game pointed at files that are not what it expects: each is refused with a clear
// line and left exactly as it was.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/GameProcess.h"
#include "support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Runs the game headless for a few frames with `extra` options; the exit status and stderr.
struct Ran {
    // No exit code can be -1000, so a run still going when the wait ends cannot pass for one that
    // exited with 0, 1 or 2.
    int status = -1000;
    std::string err;
};
Ran RunGame(const test::TempDirectory& dir, std::vector<std::string> extra, int frames = 5) {
    std::vector<std::string> args = {SPLOTCHLY_BINARY, "--headless",          "--seed", "1",
                                     "--frames",       std::to_string(frames)};
    args.insert(args.end(), extra.begin(), extra.end());
    test::GameProcess game(args, dir / "out.txt", dir / "err.txt");
    const auto status = game.Wait(120s);
    return {status.value_or(-1000), test::ReadText(dir / "err.txt")};
}

TEST(HostileFilesTest, AConfigThatIsNotASettingsFileIsRefusedAndLeftAlone) {
    test::TempDirectory dir;
    const fs::path data = dir / "data";
    // A first run makes the store; then it is named as the settings file.
    ASSERT_EQ(
        RunGame(dir, {"--data-dir", data.string(), "--log", (dir / "log").string()}, 200).status,
        0);
    const std::string store = test::ReadText(data / "preferences.db");
    // A zero from rfind with start 0 means the text begins with the header. This makes sure the
    // refusal below is tested against a real database.
    ASSERT_EQ(store.rfind("SQLite format 3", 0), 0u);
    // The run gets a data folder of its own, so the database named by --config is not also the
    // store it would open as its save. Any changed byte would then come from the handling of
    // --config.
    const Ran ran =
        RunGame(dir, {"--data-dir", (dir / "other").string(), "--log", (dir / "log").string(),
                      "--config", (data / "preferences.db").string()});
    EXPECT_EQ(ran.status, 2) << ran.err;
    EXPECT_NE(ran.err.find("is not a settings file (it is an SQLite database)"), std::string::npos)
        << ran.err;
    EXPECT_EQ(test::ReadText(data / "preferences.db"), store);
}

TEST(HostileFilesTest, ASecondCopyOnTheSameDataFolderSaysSoAndLeavesTheFirstOneItsSave) {
    test::TempDirectory dir;
    const fs::path data = dir / "data";
    // Copy A plays levels; copy B starts on the same folder while A runs.
    test::GameProcess first(
        {SPLOTCHLY_BINARY, "--headless", "--autoplay", "--levels", "1000", "--seed", "1",
         "--data-dir", data.string(), "--log", (dir / "a.log").string()},
        dir / "a.out", dir / "a.err");
    // B may start only once A is known to be up and playing; started earlier, B could take the
    // folder first and the roles would swap.
    ASSERT_TRUE(first.WaitForText(dir / "a.out", "level 1 ", 300s))
        << test::ReadText(dir / "a.err");
    // No --log is passed, so B's log would belong in the data folder. A logs elsewhere, which is
    // why a `logs` folder there could only come from B.
    const Ran second = RunGame(dir, {"--data-dir", data.string()}, 1000);
    EXPECT_EQ(second.status, 1) << second.err;
    EXPECT_NE(second.err.find("splotchly: already running: another copy of the game is using " +
                              data.string()),
              std::string::npos)
        << second.err;
    // B neither rotated A's logs nor wrote its own there.
    EXPECT_FALSE(fs::exists(data / "logs"));
    first.Signal(SIGTERM);
    // The folder counts as free only after A's process has ended, so the last run must not start
    // before this wait succeeds.
    ASSERT_TRUE(first.Wait(30s));
    // Once A has quit, the folder is free again.
    EXPECT_EQ(RunGame(dir, {"--data-dir", data.string(), "--log", (dir / "b.log").string()}).status,
              0);
}

TEST(HostileFilesTest, ARecordingNeverOverwritesWhatTheRunReadsNorWaitsOnAPipe) {
    test::TempDirectory dir;
    const fs::path data = dir / "data";
    const std::string script = "10 click 270 675\n20 text Zoe\n30 key Return\n";
    std::ofstream(dir / "input.txt") << script;
    std::ofstream(dir / "settings.conf") << "keys.up = I\n";
    fs::create_symlink(dir / "input.txt", dir / "link-to-input.txt");
    // A first run leaves a store to aim at.
    ASSERT_EQ(
        RunGame(dir, {"--data-dir", data.string(), "--log", (dir / "log").string()}, 200).status,
        0);
    const std::string store = test::ReadText(data / "preferences.db");
    ASSERT_FALSE(store.empty());
    // Nothing ever reads from this pipe, so a plain blocking open for writing would hang the game.
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
    struct Case {
        fs::path record;
        const char* says;
    };
    // The first three cases reach one file by its plain path, a symlink and a path with "." in it,
    // so comparing path strings would not catch them all. The other cases cover files the run uses
    // without their being the input, and a target that is no regular file.
    const std::vector<Case> cases = {
        {dir / "input.txt", "it is the input script (--input)"},
        {dir / "link-to-input.txt", "it is the input script (--input)"},
        {dir / "." / "input.txt", "it is the input script (--input)"},
        {data / "preferences.db", "it is the saved game"},
        {data / "preferences.db-journal", "it is part of the saved game"},
        {dir / "log", "it is the log (--log)"},
        {dir / "settings.conf", "it is the settings file"},
        {dir / "pipe", "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.string());
        const Ran ran =
            RunGame(dir, {"--data-dir", data.string(), "--log", (dir / "log").string(), "--input",
                          (dir / "input.txt").string(), "--config",
                          (dir / "settings.conf").string(), "--record", c.record.string()});
        EXPECT_NE(ran.status, 0);
        // The message tells a refusal from a hang: a run stuck on the pipe would come back as
        // -1000, which also differs from 0.
        EXPECT_NE(ran.err.find(c.says), std::string::npos) << ran.err;
        EXPECT_EQ(test::ReadText(dir / "input.txt"), script);
        EXPECT_EQ(test::ReadText(data / "preferences.db"), store);
        EXPECT_EQ(test::ReadText(dir / "settings.conf"), "keys.up = I\n");
    }
}

TEST(HostileFilesTest, ARecordingTakesItsFilesPlaceOnlyWhenTheRunEnds) {
    test::TempDirectory dir;
    std::ofstream(dir / "rec.txt") << "an older recording\n";
    // Neither --frames nor --levels bounds this run, so the test decides when it ends, by signal.
    test::GameProcess game({SPLOTCHLY_BINARY, "--headless", "--autoplay", "--seed", "1",
                            "--data-dir", (dir / "data").string(), "--log", (dir / "log").string(),
                            "--record", (dir / "rec.txt").string()},
                           dir / "out.txt", dir / "err.txt");
    // The bot's first tap is recorded beside the file, which keeps what it held meanwhile.
    bool tapped = false;
    // Polls for up to 600 x 100 ms, about a minute plus the time spent reading. Wait(0ms) returns
    // at once and holds a value when the game has already exited, which ends the loop early.
    for (int i = 0; i < 600 && !tapped && !game.Wait(0ms); ++i) {
        // The dot after "rec.txt" keeps the old recording itself from matching; what matches is
        // the file being written beside it.
        for (const auto& entry : fs::directory_iterator(dir.Path()))
            if (entry.path().filename().string().rfind("rec.txt.", 0) == 0)
                tapped = test::ReadText(entry.path()).find(" down ") != std::string::npos;
        std::this_thread::sleep_for(100ms);
    }
    ASSERT_TRUE(tapped) << test::ReadText(dir / "err.txt");
    EXPECT_EQ(test::ReadText(dir / "rec.txt"), "an older recording\n");
    game.Signal(SIGTERM);
    // Being stopped by SIGTERM is an orderly end with status 0, and the recording must be in place
    // by the time the process is gone.
    ASSERT_EQ(game.Wait(30s), 0) << test::ReadText(dir / "err.txt");
    const std::string recording = test::ReadText(dir / "rec.txt");
    EXPECT_EQ(recording.rfind("# splotchly ", 0), 0u) << recording;
    EXPECT_NE(recording.find(" down "), std::string::npos) << recording;
    // Counts directory entries, so a temporary recording left behind would make six.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 5)
        << "rec.txt, the data folder, the log, out.txt and err.txt only";
}

TEST(HostileFilesTest, AServicesLogOnAFullDeviceSaysSoAndTheRunFails) {
    test::TempDirectory dir;
    // Every write to /dev/full fails with "no space left", which gives a full disk without
    // mounting one. The 600 frames give the game time to make requests that have to be written.
    const Ran ran = RunGame(dir,
                            {"--data-dir", (dir / "data").string(), "--log", (dir / "log").string(),
                             "--services-log", "/dev/full"},
                            600);
    EXPECT_EQ(ran.status, 1);
    EXPECT_NE(ran.err.find("splotchly: the services log /dev/full could not be written (No "
                           "space left on device)"),
              std::string::npos)
        << ran.err;
    // A sink for requests not wanted stays one.
    EXPECT_EQ(RunGame(dir,
                      {"--data-dir", (dir / "data").string(), "--log", (dir / "log").string(),
                       "--services-log", "/dev/null"},
                      600)
                  .status,
              0);
}

TEST(HostileFilesTest, AnEmptyDataFolderIsRefused) {
    test::TempDirectory dir;
    const Ran ran = RunGame(dir, {"--data-dir", ""});
    EXPECT_EQ(ran.status, 2);
    // Compares the whole of stderr, so the refusal must be the one line printed.
    EXPECT_EQ(ran.err, "splotchly: --data-dir needs a path, not an empty one\n");
}

}  // namespace
