// The window under a real window manager that decorates it: Xvfb with Openbox (both from
// Debian, which scripts/setup installs), the game opened and closed as a player would.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/RunCommand.h"
#include "support/TempDirectory.h"

namespace app {
namespace {

// Starts a virtual X server of the given size with Openbox on it, runs `body` (a shell
// snippet that sees $DISPLAY) and stops both. Prints "skip: <why>" when either is missing.
std::string UnderWindowManager(const test::TempDirectory& dir, const std::string& size,
                               const std::string& body) {
    const std::string d = dir.Path().string();
    return test::RunCommand(
        "command -v Xvfb >/dev/null && command -v openbox >/dev/null || "
        "{ echo 'skip: Xvfb and openbox are not installed (scripts/setup installs them)'; "
        "exit 0; }\n"
        "Xvfb -displayfd 3 -screen 0 " +
        size + "x24 -nolisten tcp 3>'" + d + "/display' 2>/dev/null & xvfb=$!\n" +
        "for i in $(seq 100); do [ -s '" + d + "/display' ] && break; sleep 0.05; done\n" +
        "export DISPLAY=:$(cat '" + d + "/display') SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy\n" +
        "openbox --sm-disable >/dev/null 2>&1 & wm=$!\n"
        "for i in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | "
        "grep -q window && break; sleep 0.05; done\n"
        // The check window is up before the manager takes new windows; a moment more.
        "sleep 0.3\n" +
        body + "\nkill $wm $xvfb 2>/dev/null; wait 2>/dev/null\n");
}

std::string GameCommand(const test::TempDirectory& dir, int frames) {
    const std::string d = dir.Path().string();
    return std::string(SPLOTCHLY_BINARY) + " --frames " + std::to_string(frames) + " --data-dir '" +
           d + "/data' --config '" + d + "/settings.conf' >/dev/null 2>&1";
}

// Each run remembers where the frame's corner was, and the next opens with its frame there:
// the window stays put instead of moving down by the title bar's height every time.
TEST(WindowPlacementTest, TheWindowOpensWhereItWasOverFiveLaunches) {
    test::TempDirectory dir;
    const std::string conf = dir.Path().string() + "/settings.conf";
    std::string body = "printf 'window.x = 61\\nwindow.y = 100\\n' > '" + conf + "'\n";
    for (int i = 0; i < 5; ++i)
        body += GameCommand(dir, 10) + "\ngrep -E '^window\\.(x|y) ' '" + conf +
                "' | tr '\\n' ' '; echo\n";
    const std::string out = UnderWindowManager(dir, "1280x1200", body);
    if (out.starts_with("skip: ")) GTEST_SKIP() << out;
    const std::string stable = "window.x = 61 window.y = 100 \n";
    EXPECT_EQ(out, stable + stable + stable + stable + stable);
}

// A window taller than the screen is made smaller, frame and all, to fit the work area,
// keeping its shape; the next launch keeps that size.
TEST(WindowPlacementTest, AWindowLargerThanTheWorkAreaIsFittedInsideIt) {
    test::TempDirectory dir;
    const std::string conf = dir.Path().string() + "/settings.conf";
    const std::string body =
        "printf 'window.width = 1080\\nwindow.height = 1920\\nwindow.x = 0\\nwindow.y = 0\\n' > '" +
        conf + "'\n" + GameCommand(dir, 90) + "\ngrep -E '^window\\.' '" + conf + "'\n";
    const std::string out = UnderWindowManager(dir, "1200x1920", body);
    if (out.starts_with("skip: ")) GTEST_SKIP() << out;
    int width = 0, height = 0;
    ASSERT_EQ(std::sscanf(out.c_str(), "window.width = %d\nwindow.height = %d", &width, &height), 2)
        << out;
    // Openbox's frame here adds 25 pixels of height: a title bar and the bottom edge.
    EXPECT_LT(height, 1920) << out;
    EXPECT_GE(height, 1920 - 60) << out;
    EXPECT_NEAR(static_cast<double>(width) / height, 1080.0 / 1920.0, 0.002) << out;
    EXPECT_NE(out.find("window.x = 0\nwindow.y = 0\n"), std::string::npos) << out;
}

}  // namespace
}  // namespace app
