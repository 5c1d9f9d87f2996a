/*
 * Checks the path of a player's settings from file text to running game and back. ConfigFile keeps
 * the text line by line, SettingsFile turns it into typed values plus a list of problems, and the
 * steering made from them is tried on a real engine. Writing goes the other way: the window's
 * place is put into the existing file, which must keep the player's own lines, its link and its
 * permissions, and must be left untouched when it doesn't look like the game's. Screenshot names
 * and the on-screen message are tested here too. Files are made in temporary folders.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/DesktopSettings.h"
#include "app/Screenshots.h"
#include "app/Toast.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/platform/desktop/ConfigFile.h"
#include "engine/runtime/Engine.h"
#include "scenes/PreviewScene.h"
#include "scenes/input/SteeringTable.h"
#include "support/RecordingPainter.h"
#include "support/TempDirectory.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using engine::Key;
using engine::desktop::ConfigFile;

// Binary mode gives the exact bytes for comparison. A file that can't be opened reads as an empty
// string, with no error of its own.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(ConfigFileTest, RoundTripKeepsEveryCommentAndSetChangesValuesInPlace) {
    // The uneven spaces, the tab and the trailing comment are there on purpose: a parser that
    // tidied them up would fail the comparison of the whole text.
    const std::string text =
        "# my keys\n"
        "\n"
        "keys.up   =  I, UpArrow   # I play left-handed\n"
        "\tvolume=3\n"
        "  # the end\n";
    ConfigFile file = ConfigFile::Parse(text);
    EXPECT_TRUE(file.problems().empty());
    EXPECT_EQ(file.Text(), text);
    EXPECT_EQ(file.Get("keys.up"), "I, UpArrow");
    EXPECT_EQ(file.Get("volume"), "3");
    // Lines are counted from 1, with comments and blank lines included, so the number matches what
    // an editor shows.
    EXPECT_EQ(file.LineOf("volume"), 4);

    // Setting a known name replaces the value alone; the spacing around '=' and the comment after
    // it stay. A name not in the file is added at the end, after a blank line and the given
    // comment, as window.x is below.
    file.Set("keys.up", "K");
    file.Set("volume", "10");
    file.Set("window.x", "40", "Remembered");
    EXPECT_EQ(file.Text(),
              "# my keys\n"
              "\n"
              "keys.up   =  K   # I play left-handed\n"
              "\tvolume=10\n"
              "  # the end\n"
              "\n"
              "# Remembered\n"
              "window.x = 40\n");
    EXPECT_EQ(ConfigFile::Parse(file.Text()).Get("window.x"), "40");
}

TEST(DesktopSettingsTest, TheDocumentedDefaultFileReadsAsTheDefaults) {
    const SettingsFile::Read read = SettingsFile::FromText(SettingsFile::DefaultText());
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(read.problems.empty()) << read.problems.front();
    // The defaults exist twice, as text for the player and as members of this struct. This test is
    // what ties the two together, so a changed default has to be changed in both.
    const DesktopSettings defaults;
    EXPECT_EQ(read.settings.up, defaults.up);
    EXPECT_EQ(read.settings.right, defaults.right);
    EXPECT_EQ(read.settings.screenshot, Key::F12);
    EXPECT_EQ(read.settings.windowWidth, 540);
    // Without a remembered position the value stays empty, which differs from a window placed at
    // 0.
    EXPECT_FALSE(read.settings.windowX.has_value());
    EXPECT_TRUE(read.settings.pauseOnFocusLoss);
    EXPECT_FALSE(read.settings.closeRace);
    EXPECT_TRUE(SettingsFile::FromText("race.close = true\n").settings.closeRace);
}

TEST(DesktopSettingsTest, BadLinesAreReportedByNumberAndIgnored) {
    const SettingsFile::Read read = SettingsFile::FromText(
        "keys.up = I\n"                // 1: fine
        "keys.down K\n"                // 2: no '='
        "keys.left = A, Banana\n"      // 3: unknown key
        "window.width = 50\n"          // 4: out of range
        "window.fullscreen = maybe\n"  // 5: not a flag
        "sound.volume = 3\n"           // 6: unknown setting
        "keys.up = O\n"                // 7: set twice
        "window.x = 12\n"              // 8: fine
        "w!ndow = 1\n");               // 9: bad name
    // Seven of the nine lines are reported, in file order. The wording is compared exactly, so a
    // changed message or range has to be changed here as well.
    EXPECT_EQ(
        read.problems,
        (std::vector<std::string>{
            "line 2: expected 'name = value'; ignored",
            "line 3: keys.left: 'Banana' is not a key name (see the list at the top of the "
            "file); the default stays",
            "line 4: window.width: expected a whole number of points from 200 to 16384, not "
            "'50'; the default stays",
            "line 5: window.fullscreen: expected true or false, not 'maybe'; the default stays",
            "line 6: unknown setting 'sound.volume'; ignored",
            "line 7: 'keys.up' is set again (first on line 1); ignored",
            "line 9: 'w!ndow' is not a setting name (letters, digits, '.', '_', '-'); ignored",
        }));
    EXPECT_EQ(read.settings.up, (std::vector<Key>{Key::I}));
    EXPECT_EQ(read.settings.left, DesktopSettings{}.left);
    EXPECT_EQ(read.settings.windowWidth, 540);
    EXPECT_EQ(read.settings.windowX, 12);
}

TEST(DesktopSettingsTest, ARemappedKeyDrivesTheRunnerAndTheOldOneNoLonger) {
    const DesktopSettings settings = SettingsFile::FromText("keys.right = L\n").settings;
    // Each call builds a new engine and scene, so the runner starts from the same place each time
    // and the end positions can be compared.
    auto painterX = [&](const std::string& script) {
        test::TempDirectory dir;
        std::ofstream(dir / "input.txt") << script;
        engine::Engine engine;
        auto& input = engine.AddModule(std::make_unique<engine::Input>(engine));
        // The remapped steering is installed before any frame runs, so the scripted key is looked
        // up in the new table from the start.
        input.SetSteering(SettingsFile::Steering(settings, scenes::SteeringTable::Default()));
        EXPECT_TRUE(input.LoadScript((dir / "input.txt").string()));
        scenes::BuildPreviewScene(engine.scenes().CreateScene("Preview"));
        engine.RunFrames(60);
        // The camera looks toward -z, so the screen's right is the world's -x.
        return -engine.activeScene().Find("Player")->transform().position().x;
    };
    // An empty script gives the position of a runner nobody steers, the baseline for the three
    // runs below.
    const float still = painterX("");
    EXPECT_GT(painterX("2 key-down L\n"), still + 2);
    // Equality is expected here: D was replaced by L, so pressing it must not move the runner at
    // all.
    EXPECT_FLOAT_EQ(painterX("2 key-down D\n"), still);
    EXPECT_LT(painterX("2 key-down LeftArrow\n"), still - 2)
        << "keys not remapped keep their defaults";
}

TEST(DesktopSettingsTest,
     FirstWindowedRunWritesTheDocumentedFileAndTheWindowPlaceIsRememberedInIt) {
    test::TempDirectory dir;
    // The splotchly folder doesn't exist yet, so the first write has to create it as well as the
    // file.
    const fs::path path = dir / "splotchly" / "settings.conf";
    SettingsFile::Load(path, false);
    EXPECT_FALSE(fs::exists(path)) << "only a run with a window writes the file";
    SettingsFile::Load(path, true);
    EXPECT_EQ(Read(path), SettingsFile::DefaultText());

    // The player's own comment and edits survive the game writing the window's place back.
    std::string edited = Read(path);
    // The 21 is the length of the replaced line, 20 characters and its newline. If the default
    // text no longer holds exactly this line, find answers npos and replace throws.
    edited.replace(edited.find("keys.up = W, UpArrow\n"), 21, "keys.up = I  # mine, keep me\n");
    std::ofstream(path, std::ios::trunc) << edited;
    std::string error;
    ASSERT_TRUE(
        SettingsFile::RememberWindow(path, {.x = 100, .y = 80, .width = 600, .height = 900}, error))
        << error;
    const std::string text = Read(path);
    // The leading newline ties the match to the start of a line, and the trailing one shows that
    // the comment was kept to its end.
    EXPECT_NE(text.find("\nkeys.up = I  # mine, keep me\n"), std::string::npos) << text;
    EXPECT_NE(text.find("# Size in screen points"), std::string::npos) << text;
    const SettingsFile::Read back = SettingsFile::Load(path, false);
    EXPECT_TRUE(back.problems.empty()) << back.problems.front();
    EXPECT_EQ(back.settings.windowX, 100);
    EXPECT_EQ(back.settings.windowY, 80);
    EXPECT_EQ(back.settings.windowWidth, 600);
    EXPECT_EQ(back.settings.windowHeight, 900);
    EXPECT_EQ(back.settings.up, (std::vector<Key>{Key::I}));

    // Quitting in fullscreen keeps the windowed size and place for next time.
    ASSERT_TRUE(SettingsFile::RememberWindow(
        path, {.x = 0, .y = 0, .width = 1920, .height = 1080, .fullscreen = true}, error));
    // The fullscreen flag is saved but 1920 by 1080 at 0, 0 is not; the 600 by 900 window
    // remembered before is still there.
    const DesktopSettings full = SettingsFile::Load(path, false).settings;
    EXPECT_TRUE(full.fullscreen);
    EXPECT_EQ(full.windowWidth, 600);
    EXPECT_EQ(full.windowX, 100);
}

TEST(DesktopSettingsTest, ScreenshotsGoToThePicturesFolderOrTheDataFolderWithFreshNames) {
    test::TempDirectory dir;
    const fs::path pictures = dir / "Pictures";
    fs::create_directories(pictures);
    ::setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);
    // The environment variable is used when the folder it names exists.
    EXPECT_EQ(Screenshots::Folder(dir / "data"), pictures);
    ::setenv("XDG_PICTURES_DIR", (dir / "gone").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    // The variable now names a missing folder and the configuration folder doesn't exist either,
    // so the data folder is the last resort. Pointing XDG_CONFIG_HOME into the temporary folder
    // keeps the real user's setup out of the result.
    EXPECT_EQ(Screenshots::Folder(dir / "data"), dir / "data" / "screenshots");
    fs::create_directories(dir / "config");
    std::ofstream(dir / "config" / "user-dirs.dirs")
        << "# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"" + pictures.string() + "\"\n";
    ::unsetenv("XDG_PICTURES_DIR");
    // With the variable gone, the folder comes from the user-dirs.dirs file written just above,
    // with the quotes around its path removed.
    EXPECT_EQ(Screenshots::Folder(dir / "data"), pictures);
    ::unsetenv("XDG_CONFIG_HOME");

    using namespace std::chrono;
    // A fixed local time makes the name predictable: the day plus 15:30:07 becomes
    // 20261224-153007.
    const LocalDateTime when{local_days(year(2026) / 12 / 24).time_since_epoch() + hours(15) +
                             minutes(30) + seconds(7)};
    EXPECT_EQ(Screenshots::NextFile(pictures, when), pictures / "splotchly-20261224-153007.png");
    // Occupying the first name forces the next call to look further. A second picture within the
    // same second gets -2 and does not overwrite the first.
    std::ofstream(pictures / "splotchly-20261224-153007.png") << "x";
    EXPECT_EQ(Screenshots::NextFile(pictures, when), pictures / "splotchly-20261224-153007-2.png");
}

TEST(DesktopSettingsTest, ToastShowsItsTextThenFadesAndGoes) {
    Toast toast;
    // The message is shown at second 10 and is gone at 13. It is solid until 12.5 and then fades,
    // so at 12.75 half of the last half second remains and the alpha is 0.25 / 0.5 = 0.5.
    toast.Show("Screenshot saved to /home/p/Pictures/splotchly-20261224-153007.png", 10.0);
    const engine::Screen screen;
    testing_support::RecordingPainter painter;
    toast.Draw(painter, screen, 10.5);
    // The box is painted first and the text over it. The check is fatal because the lines below
    // index both calls.
    ASSERT_EQ(painter.calls.size(), 2u);
    EXPECT_EQ(painter.calls[1].ownedText, toast.text());
    const engine::Rect box = painter.calls[0].quad.rect;
    EXPECT_GE(box.x, 0);
    EXPECT_LE(box.x + box.width, static_cast<float>(screen.width))
        << "long paths wrap inside the window";
    EXPECT_FLOAT_EQ(painter.calls[1].text.color.a, 1);
    // The painter keeps adding to its list, so it is emptied before each new draw to count that
    // draw alone.
    painter.calls.clear();
    toast.Draw(painter, screen, 12.75);
    ASSERT_EQ(painter.calls.size(), 2u);
    EXPECT_NEAR(painter.calls[1].text.color.a, 0.5f, 1e-4)
        << "fading out over the last half second";
    painter.calls.clear();
    toast.Draw(painter, screen, 13.0);
    EXPECT_TRUE(painter.calls.empty());
}

TEST(DesktopSettingsTest, AFileThatIsNotTheGamesSettingsIsNeverWrittenOver) {
    struct Case {
        const char* what;
        std::string text;
        bool binary;
    };
    // The binary strings are given explicit lengths because they contain zero bytes, where a plain
    // literal would end: 16 + 4 = 20 for the database and 10 + 12 = 22 for the other. That last
    // one even contains a valid keys.up line, which must not be enough to make it the game's file.
    const std::vector<Case> cases = {
        {"only comments", "# my own notes\n\n# nothing else\n", false},
        {"every line malformed", "hello world\nwindow width 600\n= 3\n", false},
        {"settings of another program", "volume = 3\ntheme = dark\n", false},
        {"a database", std::string("SQLite format 3\0\x10\x00\x01\x01", 20) + "gameData", true},
        {"binary data",
         std::string("\x7f"
                     "ELF\x02\x01\x01\0\0\0keys.up = W\n",
                     22),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDirectory dir;
        const fs::path path = dir / "settings.conf";
        std::ofstream(path, std::ios::binary) << c.text;
        const SettingsFile::Read read = SettingsFile::Load(path, true);
        // Two kinds of refusal are kept apart. Binary content is already refused on reading, while
        // a foreign text file is read with its problems listed and refused only when it would be
        // written.
        EXPECT_EQ(read.refused.empty(), !c.binary) << read.refused;
        std::string error;
        EXPECT_FALSE(SettingsFile::RememberWindow(
            path, {.x = 1, .y = 2, .width = 600, .height = 900}, error));
        EXPECT_NE(error.find("left as it is"), std::string::npos) << error;
        // Neither loading with permission to create the file nor the refused write may change a
        // single byte.
        EXPECT_EQ(Read(path), c.text);
    }
    // One setting the game knows makes it the game's file: written back, every line kept.
    test::TempDirectory dir;
    const fs::path path = dir / "settings.conf";
    std::ofstream(path) << "# mine\nvolume = 3\nkeys.up = I\nnot a line\n";
    std::string error;
    ASSERT_TRUE(
        SettingsFile::RememberWindow(path, {.x = 1, .y = 2, .width = 600, .height = 900}, error))
        << error;
    const std::string text = Read(path);
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // text begins with the old lines. The window values therefore come after them.
    EXPECT_EQ(text.rfind("# mine\nvolume = 3\nkeys.up = I\nnot a line\n", 0), 0u) << text;
    EXPECT_EQ(SettingsFile::Load(path, false).settings.windowWidth, 600);
}

TEST(DesktopSettingsTest, ALinkedSettingsFileIsWrittenThroughTheLink) {
    test::TempDirectory dir;
    fs::create_directories(dir / "dotfiles");
    fs::create_directories(dir / "config");
    std::ofstream(dir / "dotfiles" / "splotchly.conf") << "keys.up = I  # mine\n";
    fs::permissions(dir / "dotfiles" / "splotchly.conf",
                    fs::perms::owner_read | fs::perms::owner_write);
    const fs::path link = dir / "config" / "settings.conf";
    // A relative target is resolved from the link's own folder, so ../dotfiles leads from config
    // to its neighbour. Writing has to follow it the same way, whatever the working folder is.
    fs::create_symlink("../dotfiles/splotchly.conf", link);
    std::string error;
    ASSERT_TRUE(
        SettingsFile::RememberWindow(link, {.x = 10, .y = 20, .width = 600, .height = 900}, error))
        << error;
    // Replacing the link with a regular file would still load correctly but cut it off from the
    // player's dotfiles, so the link and its target text are checked separately.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), "../dotfiles/splotchly.conf");
    const std::string text = Read(dir / "dotfiles" / "splotchly.conf");
    EXPECT_EQ(text.rfind("keys.up = I  # mine\n", 0), 0u) << text;
    EXPECT_EQ(SettingsFile::Load(link, false).settings.windowX, 10);
    // The file was made readable and writable by its owner alone, and saving must not open it to
    // others.
    EXPECT_EQ(fs::status(dir / "dotfiles" / "splotchly.conf").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    // Nothing is left beside either of them.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "dotfiles"), fs::directory_iterator()), 1);
    // A default-constructed directory iterator marks the end, so the distance is the number of
    // entries. One entry means that no temporary file was left over.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "config"), fs::directory_iterator()), 1);
}

TEST(DesktopSettingsTest, WarningsQuoteShortEscapedPiecesAndStopAfterAFew) {
    // A name of 900 KB that paints the terminal red, then a line too many of every kind.
    std::string text = "\x1b[31m" + std::string(900'000, 'a') + " = 1\n";
    // This name is fine and the value is bad, so the escaping and shortening are tried on a quoted
    // value as well as on a name.
    text += "keys.up = \x1b]0;pwned\x07" + std::string(5000, 'K') + "\n";
    for (int i = 0; i < 2000; ++i) text += "not a setting line\n";
    const SettingsFile::Read read = SettingsFile::FromText(text);
    // There are 1 + 1 + 2000 = 2002 bad lines. Eight are listed and the ninth entry sums up the
    // other 1994, so a huge wrong file can't flood the log.
    ASSERT_EQ(read.problems.size(), 9u);
    EXPECT_EQ(read.problems.back(), "1994 more lines not understood are not listed");
    for (const std::string& p : read.problems) {
        EXPECT_LT(p.size(), 160u) << p;
        // The cast matters where char is signed: a byte of 0x80 or more would be negative and fail
        // the comparison, although it is no control character.
        for (const char c : p) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << p;
    }
    // 40 bytes: the escape sequence written out, then 32 of the name's letters.
    EXPECT_EQ(read.problems[0], "line 1: '\\x1b[31m" + std::string(32, 'a') +
                                    "...' is not a setting name (letters, digits, '.', '_', "
                                    "'-'); ignored");
}

}  // namespace
}  // namespace app
