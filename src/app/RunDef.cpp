/*
 * Turns parsed command-line options and the settings file into one RunDef that the rest of the
 * application starts from. The data folder and the kind of run (headless, screenshot or windowed)
 * are settled first, because the log, store, settings and window pieces are built from them.
 * Settings are read next, and the window, steering and game pieces then combine them with the
 * options. A single seed feeds both the engine and the bot.
 */
#include "app/RunDef.h"

#include <chrono>

#include "app/AppNames.h"
#include "engine/storage/DataDirectory.h"
#include "scenes/icons/NotificationIcon.h"
#include "scenes/input/SteeringTable.h"

namespace app {
namespace {

std::uint64_t ClockSeed() {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

RunDef RunDef::From(const Options& options) {
    RunDef run;
    run.dataDir = engine::DataDirectory::Resolve("splotchly", options.dataDir);
    run.log = {.path = options.logPath, .dataDir = run.dataDir};
    // A screenshot run renders off-screen on the fixed frame clock, so the picture repeats.
    const bool screenshot = !options.screenshotPath.empty();
    run.headless = options.headless;
    run.windowed = !options.headless && !screenshot;

    // Desktop settings: read in every run (the keys apply to scripted input too), created with
    // their documentation only by a run that opens a window.
    run.settings.path = options.configPath.empty() ? SettingsFile::DefaultPath()
                                                   : std::filesystem::path(options.configPath);
    // The second argument lets a missing file be created, so `windowed` must be set before this
    // call.
    SettingsFile::Read read = SettingsFile::Load(run.settings.path, run.windowed);
    run.settings.settings = std::move(read.settings);
    run.settings.problems = std::move(read.problems);
    run.settings.refused = std::move(read.refused);
    run.settings.named = !options.configPath.empty();
    const DesktopSettings& settings = run.settings.settings;

    run.store = {.directory = run.dataDir};
    // Kept in a local because the bot's seed below derives from it too; giving --seed therefore
    // repeats both.
    const std::uint64_t seed = options.seed.value_or(ClockSeed());
    run.engine = {.headless = options.headless || screenshot,
                  .fixedFrameClock = !options.recordPath.empty(),
                  .seed = seed,
                  .now = options.now};
    // --size sets the screen of headless and screenshot runs, and the window's size.
    run.screenWidth = options.width;
    run.screenHeight = options.height;
    // A screenshot run gets an offscreen surface even when --headless is also given.
    if (!options.headless || screenshot) {
        engine::desktop::WindowConfig window{.title = AppNames::kWindowTitle,
                                             .offscreen = screenshot};
        if (run.windowed) {
            window.width = settings.windowWidth;
            window.height = settings.windowHeight;
            window.x = settings.windowX;
            window.y = settings.windowY;
            window.vsync = settings.vsync;
            window.fullscreen = settings.fullscreen;
        }
        // Comes after the settings so that the command line wins: with 1280x720 saved and 800x600
        // asked for, the window is 800x600. Only the width is tested, and the height follows it.
        if (options.width > 0) {
            window.width = options.width;
            window.height = options.height;
        }
        run.window = window;
    }

    run.input = {.steering = SettingsFile::Steering(settings, scenes::SteeringTable::Default()),
                 .scriptPath = options.inputPath,
                 .recordPath = options.recordPath,
                 .autoplay = options.autoplay};
    run.audioDevice = !options.headless && !screenshot;
    run.platform = {
        .dataDirectory = run.dataDir,
        .network = options.network,
        .notificationIcons = {{scenes::NotificationIcon::kName, scenes::NotificationIcon::Draw()}}};
    run.servicesLogPath = options.servicesLogPath;
    run.scene = options.scene;
    run.game.idle = options.idle;
    run.game.autoplay = options.autoplay;
    // XOR with a nonzero constant gives the bot a seed that always differs from the engine's, yet
    // is the same for the same run seed.
    run.game.botSeed = seed ^ 0x9e3779b97f4a7c15ULL;
    run.game.levels = options.levels;
    if (options.botSpeed) run.game.tuning.stickDeflection = *options.botSpeed;
    run.game.levelCapSeconds = options.levelCapSeconds;
    // Either source can turn this on; neither can turn off the other's choice.
    run.game.closeRace = options.closeRace || settings.closeRace;
    // A screenshot run with 0 frames becomes 1 so that it ends; 30 stays 30, and 0 in other runs
    // still means until quit.
    run.capture = {.screenshotPath = options.screenshotPath,
                   .frames = screenshot && options.frames == 0 ? 1 : options.frames};
    run.showFrameTimes = options.showFps;
    return run;
}

}  // namespace app
