// The run's description read once from the options and the settings file, and the
// application driven one frame at a time as the browser's animation frames drive it.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "app/Application.h"
#include "app/RunDef.h"
#include "engine/log/Debug.h"
#include "support/TempDirectory.h"

namespace {

// Uses EXPECT_TRUE rather than ASSERT_TRUE because gtest's fatal assertions can't be used in a
// function that returns a value. A bad argument list marks the test failed and still hands back
// the options.
app::Options Parse(std::vector<const char*> args) {
    const auto parsed = app::ParseCommandLine(args);
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    return parsed.options;
}

TEST(ApplicationTest, TheRunDescriptionMergesTheSettingsFileAndTheCommandLine) {
    test::TempDirectory dir;
    const std::string config = (dir.Path() / "settings.conf").string();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before RunDef::From reads it.
    std::ofstream(config)
        << "window.width = 700\nwindow.height = 800\nwindow.vsync = false\nbogus = 1\n";
    const std::string data = (dir.Path() / "data").string();

    // A window a player sees takes its size and vsync from the file.
    app::RunDef shown = app::RunDef::From(
        Parse({"--config", config.c_str(), "--data-dir", data.c_str(), "--seed", "5"}));
    ASSERT_TRUE(shown.window.has_value());
    EXPECT_TRUE(shown.windowed);
    EXPECT_EQ(shown.window->width, 700);
    EXPECT_EQ(shown.window->height, 800);
    EXPECT_FALSE(shown.window->vsync);
    EXPECT_FALSE(shown.window->offscreen);
    // The one problem is the bogus line; the three window lines are known settings with values in
    // range.
    EXPECT_EQ(shown.settings.problems.size(), 1u);
    EXPECT_EQ(shown.engine.seed, 5u);
    // The bot's seed is derived from the run's seed, so --seed fixes both: 5 flips two low bits of
    // the constant, giving 0x9e3779b97f4a7c10.
    EXPECT_EQ(shown.game.botSeed, 5u ^ 0x9e3779b97f4a7c15ULL);
    EXPECT_EQ(shown.store.directory, data);
    EXPECT_TRUE(shown.audioDevice);

    // --size wins over the file; a screenshot run is off-screen, one frame, no audio device.
    const std::string png = (dir.Path() / "shot.png").string();
    app::RunDef shot = app::RunDef::From(
        Parse({"--config", config.c_str(), "--screenshot", png.c_str(), "--size", "320x200"}));
    ASSERT_TRUE(shot.window.has_value());
    // A screenshot run still has a window description, so windowed has to be asked separately from
    // window.has_value().
    EXPECT_FALSE(shot.windowed);
    EXPECT_TRUE(shot.window->offscreen);
    EXPECT_EQ(shot.window->width, 320);
    EXPECT_EQ(shot.window->height, 200);
    EXPECT_TRUE(shot.engine.headless);
    EXPECT_EQ(shot.capture.frames, 1);
    EXPECT_FALSE(shot.audioDevice);

    // Headless: no window at all.
    app::RunDef headless = app::RunDef::From(Parse({"--config", config.c_str(), "--headless"}));
    EXPECT_FALSE(headless.window.has_value());
    EXPECT_FALSE(headless.audioDevice);
}

TEST(ApplicationTest, FramesRunOneAtATimeUntilTheirCountThenStopAnswersTheExitCode) {
    test::TempDirectory dir;
    const std::string config = (dir.Path() / "settings.conf").string();
    const std::string data = (dir.Path() / "data").string();
    app::Application app(app::RunDef::From(
        Parse({"--headless", "--frames", "3", "--seed", "1", "--log", "/dev/null", "--services-log",
               "/dev/null", "--config", config.c_str(), "--data-dir", data.c_str()})));
    ASSERT_TRUE(app.Start());
    // Starts at 1 because the call that answers false has run a frame too: true, true, false
    // counts 1 + 2 = 3.
    int frames = 1;
    while (app.Frame()) ++frames;
    EXPECT_EQ(frames, 3);
    // Once the count is reached, a further call keeps answering false, so a late animation frame
    // is harmless.
    EXPECT_FALSE(app.Frame());
    EXPECT_EQ(app.Stop(), 0);
    // The log target is static state that outlives the application, so it is pointed back at
    // standard error for whatever runs next in this process.
    engine::Debug::UseStderr();
}

TEST(ApplicationTest, AStartThatCannotBeginAnswersItsExitCodeAndStopsCleanly) {
    test::TempDirectory dir;
    const std::string config = (dir.Path() / "settings.conf").string();
    const std::string data = (dir.Path() / "data").string();
    app::Application app(
        app::RunDef::From(Parse({"--headless", "--scene", "no-such-scene", "--log", "/dev/null",
                                 "--config", config.c_str(), "--data-dir", data.c_str()})));
    // The scene name is well formed, so Parse accepts it and the failure comes from Start. Stop is
    // still called afterwards and answers the same code as exitCode().
    EXPECT_FALSE(app.Start());
    EXPECT_EQ(app.exitCode(), 2);
    EXPECT_EQ(app.Stop(), 2);
    engine::Debug::UseStderr();
}

}  // namespace
