// Outputs a run was asked for, on a disk with no room left: the run says so, leaves no cut-off
// file and exits non-zero. The disk is a small tmpfs, filled, in a user and mount namespace of
// the test's own (skipped with the reason where the machine allows none).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/GameProcess.h"
#include "support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// Runs the game with `options` while `mnt` is a full 64 KiB tmpfs; its exit status, what is
// left in `mnt` besides the filler, and its standard error. False when no namespace is allowed.
struct OnAFullDisk {
    int status = -1;
    std::string left;
    std::string err;
};
bool RunOnAFullDisk(const test::TempDirectory& dir, const std::string& options, OnAFullDisk& out) {
    if (std::system("unshare -rm true >/dev/null 2>&1") != 0) return false;
    const fs::path mnt = dir / "mnt";
    fs::create_directories(mnt);
    const std::string game = "ASAN_OPTIONS=detect_leaks=0 '" + std::string(SPLOTCHLY_BINARY) +
                             "' --seed 1 --frames 3 --data-dir " + Quoted(dir / "data") +
                             " --log " + Quoted(dir / "log.txt") + " " + options;
    const std::string commands =
        "mount -t tmpfs -o size=64k tmpfs " + Quoted(mnt) + "\n(cat /dev/zero > " +
        Quoted(mnt / "filler") + ") 2>/dev/null || true\nset +e\n" + game + " 2> " +
        Quoted(dir / "err") + "\necho $? > " + Quoted(dir / "status") + "\nls " + Quoted(mnt) +
        " | grep -v '^filler$' > " + Quoted(dir / "left") + " || true\n";
    const std::string shell = "unshare -rm sh -ec " + Quoted(commands);
    if (std::system(shell.c_str()) != 0) return false;
    out.status = std::atoi(test::ReadText(dir / "status").c_str());
    out.left = test::ReadText(dir / "left");
    out.err = test::ReadText(dir / "err");
    return true;
}

TEST(FullDiskOutputsTest, AScreenshotThatDoesNotFitLeavesNothingAndTheRunFails) {
    test::TempDirectory dir;
    OnAFullDisk run;
    if (!RunOnAFullDisk(dir, "--screenshot " + Quoted(dir / "mnt" / "shot.png"), run))
        GTEST_SKIP() << "no user and mount namespace here (unshare -rm), so no tmpfs to fill";
    if (run.err.find("OpenGL ES 3.0 context") != std::string::npos ||
        run.err.find("cannot start SDL video") != std::string::npos)
        GTEST_SKIP() << "no offscreen GL here: " << run.err;
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.left, "") << "a cut-off picture or its temporary file was left";
    EXPECT_NE(
        run.err.find("the screenshot " + (dir / "mnt" / "shot.png").string() + " was not written"),
        std::string::npos)
        << run.err;
    EXPECT_NE(test::ReadText(dir / "log.txt").find("No space left on device"), std::string::npos);
}

TEST(FullDiskOutputsTest, AServicesLogThatDoesNotFitSaysSoAndTheRunFails) {
    test::TempDirectory dir;
    OnAFullDisk run;
    // A headless run asks the device for things from its start on (analytics, haptics).
    if (!RunOnAFullDisk(dir,
                        "--headless --autoplay --frames 600 --services-log " +
                            Quoted(dir / "mnt" / "requests.jsonl"),
                        run))
        GTEST_SKIP() << "no user and mount namespace here (unshare -rm), so no tmpfs to fill";
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("the services log " + (dir / "mnt" / "requests.jsonl").string() +
                           " could not be written (No space left on device)"),
              std::string::npos)
        << run.err;
}

}  // namespace
