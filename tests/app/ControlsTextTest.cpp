/*
 * Checks that the sentences telling a player which keys to press follow the settings and not fixed
 * words. Settings are read from text in memory, passed to ControlsText, and the resulting wording
 * is compared whole or searched for parts. The help text is the exception: it takes no settings
 * and shows the default keys.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/CommandLine.h"
#include "app/ControlsText.h"

namespace app {
namespace {

using engine::Key;

TEST(ControlsTextTest, TheWalkingKeysAreNamedAsTheSettingsMapThem) {
    struct Case {
        const char* settings;
        std::string walk;
    };
    const auto read = [](const char* text) { return SettingsFile::FromText(text).settings; };
    for (const Case& c : {
             Case{"", "WASD or the arrow keys"},
             Case{"keys.up = I\nkeys.left = J\nkeys.down = K\nkeys.right = L\n", "IJKL"},
             Case{"keys.up = I\n",
                  "I (up), A or LeftArrow (left), S or DownArrow (down) and D or RightArrow "
                  "(right)"},
             Case{"keys.up = UpArrow, Space\nkeys.left = LeftArrow, Tab\n"
                  "keys.down = DownArrow, Return\nkeys.right = RightArrow, 1\n",
                  "the arrow keys or Space/Tab/Return/1"},
         })
        EXPECT_EQ(ControlsText::Walk(read(c.settings)), c.walk) << c.settings;
}

TEST(ControlsTextTest, TheStartLineNamesWalkingQuittingAndTheScreenshotKey) {
    DesktopSettings settings =
        SettingsFile::FromText("keys.up = I\nkeys.screenshot = P\n").settings;
    // The first flag marks a headless run and the second another run without a player; with either
    // one set the walking keys are left out.
    const std::string line = ControlsText::StartLine(settings, false, false, "/opt/assets");
    for (const char* part : {"(assets from /opt/assets)", "walk with I (up)", "Escape, then Yes",
                             "P takes a screenshot", "F11 or Alt+Enter", "F3"})
        EXPECT_NE(line.find(part), std::string::npos) << part << " in " << line;
    // Left, down and right keep their defaults here, but the short name would be wrong once up has
    // moved to I.
    EXPECT_EQ(line.find("WASD"), std::string::npos) << line;
    // Runs with nobody at a window say who they are and where the assets are, no more.
    EXPECT_EQ(ControlsText::StartLine(settings, true, false, "/a"),
              std::string("splotchly ") + SPLOTCHLY_VERSION + " headless (assets from /a)");
    EXPECT_EQ(ControlsText::StartLine(settings, false, true, "/a").find("walk"), std::string::npos);
}

TEST(ControlsTextTest, TheHelpSaysHowToQuitScreenshotAndGoFullscreen) {
    // Copied into a string to be searched. The parts include the column spacing, so realigning the
    // help means changing them as well.
    const std::string help(UsageText());
    for (const char* part :
         {"Escape, then Yes", "screenshot           F12", "fullscreen           F11 or Alt+Enter",
          "back                 Escape"})
        EXPECT_NE(help.find(part), std::string::npos) << part;
}

}  // namespace
}  // namespace app
