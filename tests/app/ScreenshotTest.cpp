#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "support/RunCommand.h"
#include "support/TempDirectory.h"

namespace app {
namespace {

using test::RunCommand;

// The program run as a user would: off-screen, no display server, a PNG at the end.
TEST(ScreenshotTest, WritesAPngAfterTheLastFrameAndFailsLoudlyWhenItCannot) {
    test::TempDirectory dir;
    const std::string shot = (dir.Path() / "shot.png").string();
    // Mesa's drivers leak a few allocations per context by design, which a sanitized build
    // of the program would report at exit; leaks of our own are covered by the headless runs.
    const std::string base = "ASAN_OPTIONS=detect_leaks=0 " + std::string(SPLOTCHLY_BINARY) +
                             " --frames 3 --seed 1 --log - --data-dir " +
                             (dir.Path() / "data").string() + " --screenshot ";
    const std::string out = RunCommand(base + shot + " 2>&1; echo rc=$?");
    if (out.find("OpenGL ES 3.0 context") != std::string::npos ||
        out.find("cannot start SDL video") != std::string::npos)
        GTEST_SKIP() << "no offscreen GL here: " << out;
    EXPECT_NE(out.find("rc=0"), std::string::npos) << out;
    std::ifstream png(shot, std::ios::binary);
    ASSERT_TRUE(png.good()) << out;
    std::array<char, 8> magic{};
    png.read(magic.data(), magic.size());
    EXPECT_EQ(std::string(magic.data(), 4), "\x89PNG");

    const std::string bad =
        RunCommand(base + (dir.Path() / "missing" / "shot.png").string() + " 2>&1; echo rc=$?");
    EXPECT_NE(bad.find("rc=1"), std::string::npos) << bad;
    EXPECT_NE(bad.find("was not written"), std::string::npos) << bad;
}

}  // namespace
}  // namespace app
