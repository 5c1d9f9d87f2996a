// The real game pointed at files that are not what it expects: each is refused with a clear
// line and left exactly as it was.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/GameProcess.h"
#include "support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Runs the game headless for a few frames with `extra` options; the exit status and stderr.
struct Ran {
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
    ASSERT_EQ(store.rfind("SQLite format 3", 0), 0u);
    const Ran ran =
        RunGame(dir, {"--data-dir", (dir / "other").string(), "--log", (dir / "log").string(),
                      "--config", (data / "preferences.db").string()});
    EXPECT_EQ(ran.status, 2) << ran.err;
    EXPECT_NE(ran.err.find("is not a settings file (it is an SQLite database)"), std::string::npos)
        << ran.err;
    EXPECT_EQ(test::ReadText(data / "preferences.db"), store);
}

}  // namespace
