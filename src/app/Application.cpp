#include "app/Application.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/DesktopSettings.h"
#include "app/OutputFiles.h"
#include "app/Screenshots.h"
#include "app/Toast.h"
#include "core/data/DataManager.h"
#include "core/data/WallClock.h"
#include "engine/audio/AudioMixer.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScript.h"
#include "engine/log/Debug.h"
#include "engine/platform/ServiceRequestLog.h"
#include "engine/platform/desktop/DataFolderLock.h"
#include "engine/platform/desktop/DesktopPlatform.h"
#include "engine/platform/desktop/DesktopWindow.h"
#include "engine/platform/desktop/InstallLayout.h"
#include "engine/platform/desktop/LogFiles.h"
#include "engine/platform/desktop/QuitSignals.h"
#include "engine/platform/desktop/SdlAudioDevice.h"
#include "engine/platform/desktop/Window.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/UiRenderer.h"
#include "race/bot/BotInput.h"
#include "scenes/SceneRegistry.h"
#include "scenes/icons/NotificationIcon.h"
#include "scenes/input/SteeringTable.h"

namespace app {
namespace {

// Why these: five runs cover "it broke the time before last" without the folder growing, and
// 8 MiB holds hours of a normal run's lines while a fault that logs every frame stops there.
constexpr int kLogRuns = 5;
constexpr std::size_t kLogFileBytes = 8u << 20;

// With no --log the log goes to a file of its own in the data folder, the last few runs kept,
// with problems echoed to stderr; if that folder cannot be written, to stderr.
bool ConfigureLog(const std::string& path, const std::filesystem::path& dataDir) {
    engine::Debug::LimitFileBytes(0);
    engine::Debug::EchoProblemsToStderr(false);
    if (path.empty()) {
        std::string error;
        const auto file =
            engine::desktop::LogFiles::Rotate(dataDir / "logs", "splotchly", kLogRuns, error);
        if (!file.empty() && engine::Debug::UseFile(file.string())) {
            engine::Debug::LimitFileBytes(kLogFileBytes);
            engine::Debug::EchoProblemsToStderr(true);
        } else {
            engine::Debug::UseStderr();
            engine::Debug::LogWarning(
                "no log file: " + (error.empty() ? "cannot write " + file.string() : error) +
                "; logging to standard error");
        }
    } else if (path == "-") {
        engine::Debug::UseStdout();
    } else if (!engine::Debug::UseFile(path)) {
        std::fprintf(stderr, "splotchly: cannot open log file %s\n", path.c_str());
        return false;
    }
    return true;
}

std::uint64_t ClockSeed() {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// The first line of the log; a player at a window learns the controls from it.
std::string StartLine(bool headless, bool screenshot, const std::filesystem::path& assets) {
    std::string line = std::string("splotchly ") + SPLOTCHLY_VERSION +
                       (headless ? " headless" : "") + " (assets from " + assets.string() + ")";
    if (headless || screenshot) return line;
    return line +
           ": walk with WASD, the arrow keys, a gamepad stick or a drag on the lower half of the "
           "window; F11 or Alt+Enter toggles fullscreen; Escape goes back";
}

}  // namespace

int RunApplication(const Options& options) {
    const std::filesystem::path dataDir =
        engine::DataDirectory::Resolve("splotchly", options.dataDir);
    // One copy per data folder, settled before the log rotates the files of a running one: a
    // second copy would quit later and write its older progress over the first one's.
    using engine::desktop::DataFolderLock;
    DataFolderLock::Outcome lockOutcome{};
    std::string lockWhy;
    const auto folderLock = DataFolderLock::Take(dataDir, lockOutcome, lockWhy);
    if (lockOutcome == DataFolderLock::Outcome::HeldElsewhere) {
        std::fprintf(stderr,
                     "splotchly: already running: %s; quit that copy first, or give this one "
                     "its own --data-dir\n",
                     lockWhy.c_str());
        return 1;
    }
    if (!ConfigureLog(options.logPath, dataDir)) return 1;
    if (lockOutcome == DataFolderLock::Outcome::Unlockable)
        engine::Debug::LogWarning(lockWhy + "; a second copy on this folder would not be stopped");
    const std::filesystem::path executable = engine::desktop::InstallLayout::ExecutablePath();
    const std::filesystem::path assets = engine::desktop::InstallLayout::FindAssets(executable);
    if (assets.empty()) {
        std::fprintf(
            stderr,
            "splotchly: the game's files were not found in %s; reinstall the game, or point "
            "SPLOTCHLY_ASSETS at its assets folder\n",
            engine::desktop::InstallLayout::InstalledAssets(executable).c_str());
        return 1;
    }
    engine::Resources::SetAssetDir(assets);
    const std::filesystem::path configPath = options.configPath.empty()
                                                 ? SettingsFile::DefaultPath()
                                                 : std::filesystem::path(options.configPath);
    // What the run is asked to write must not be what it reads or keeps, nor one another.
    {
        struct Output {
            const char* option;
            const char* what;
            const std::string& path;
        };
        const Output outputs[] = {
            {"--record", "the recording (--record)", options.recordPath},
            {"--screenshot", "the screenshot (--screenshot)", options.screenshotPath},
            {"--services-log", "the services log (--services-log)", options.servicesLogPath}};
        for (const Output& output : outputs) {
            if (output.path.empty()) continue;
            std::vector<OutputFiles::Named> files = {
                {"the input script (--input)", options.inputPath},
                {"the log (--log)", options.logPath == "-" ? "" : options.logPath},
                {"the settings file", configPath},
                {"the saved game", dataDir / "preferences.db"}};
            for (const Output& other : outputs)
                if (&other != &output) files.push_back({other.what, other.path});
            const std::string clash = OutputFiles::Clash(output.path, files, dataDir, assets);
            if (!clash.empty()) {
                std::fprintf(stderr, "splotchly: %s %s: %s; name another file\n", output.option,
                             output.path.c_str(), clash.c_str());
                return 2;
            }
        }
    }
    // A bad script stops the start before anything else is set up, with one line that says why.
    std::optional<engine::InputScript> script;
    if (!options.inputPath.empty()) {
        std::string error;
        script = engine::InputScript::Load(options.inputPath, error);
        if (!script) {
            std::fprintf(stderr, "splotchly: %s\n", error.c_str());
            return 1;
        }
    }
    const int firstScene = options.scene.empty() ? 0 : scenes::SceneIndex(options.scene);
    if (firstScene < 0) {
        std::fprintf(stderr, "splotchly: there is no scene '%s' (the scenes are %s)\n",
                     options.scene.c_str(), std::string(scenes::SceneNames()).c_str());
        return 2;
    }
    // The application owns the one preference store and binds the game to it. Made before the
    // engine, it closes after it, so what the game writes while quitting is saved.
    const auto preferences =
        std::make_shared<engine::PreferenceStore>(engine::PreferenceStoreDef{.directory = dataDir});
    DataManager::Bind(preferences);
    const std::uint64_t seed = options.seed.value_or(ClockSeed());
    // A screenshot run renders off-screen on the fixed frame clock, so the picture repeats.
    const bool screenshot = !options.screenshotPath.empty();
    const bool recording = !options.recordPath.empty();
    engine::Engine engine(engine::EngineConfig{.headless = options.headless || screenshot,
                                               .fixedFrameClock = recording,
                                               .seed = seed,
                                               .now = options.now});
    WallClock::Bind(engine.calendarClock());
    // Before anything starts SDL, which would take the signals for itself.
    engine.AddModule(std::make_unique<engine::desktop::QuitSignals>());

    // Desktop settings: read in every run (the keys apply to scripted input too), created with
    // their documentation only by a run that opens a window.
    const bool windowed = !options.headless && !screenshot;
    const SettingsFile::Read settingsRead = SettingsFile::Load(configPath, windowed);
    if (!settingsRead.refused.empty()) {
        // A file named on the command line that is not a settings file is a mistake to stop
        // at; the usual one is left alone and the defaults are used.
        if (!options.configPath.empty()) {
            std::fprintf(stderr, "splotchly: --config: %s\n", settingsRead.refused.c_str());
            return 2;
        }
        engine::Debug::LogWarning("settings: " + settingsRead.refused + "; the defaults are used");
    }
    for (const std::string& problem : settingsRead.problems)
        engine::Debug::LogWarning("settings: " + problem);
    const DesktopSettings& settings = settingsRead.settings;
    // --size sets the screen of headless and screenshot runs, and the window's size.
    if (options.width > 0) {
        engine.screen().width = options.width;
        engine.screen().height = options.height;
    }

    // Input comes first among the modules: it clears last frame's edges before the window
    // forwards this frame's events.
    auto& input = engine.AddModule(std::make_unique<engine::Input>(engine));
    input.SetSteering(SettingsFile::Steering(settings, scenes::SteeringTable::Default()));
    if (script) input.SetScript(std::move(*script));
    // The bot's hands reach the game right after the platform's input, as a person's would.
    if (options.autoplay) engine.AddModule(std::make_unique<BotInput>());

    // The window opens before anything else that may complain, so a run that cannot show one
    // stops with the one line that says why.
    engine::Renderer* renderer = nullptr;
    Toast toast;
    if (!options.headless || screenshot) {
        engine::desktop::WindowConfig window{.offscreen = screenshot};
        if (windowed) {
            window.width = settings.windowWidth;
            window.height = settings.windowHeight;
            window.x = settings.windowX;
            window.y = settings.windowY;
            window.vsync = settings.vsync;
            window.fullscreen = settings.fullscreen;
        }
        std::string error;
        if (options.width > 0) {
            window.width = options.width;
            window.height = options.height;
        }
        renderer = engine::desktop::DesktopWindow::Install(engine, window, error);
        if (renderer == nullptr) {
            if (!options.logPath.empty()) engine::Debug::LogError("window: " + error);
            std::fprintf(stderr, "splotchly: %s\n", error.c_str());
            return 1;
        }
        renderer->SetUiPass([&](engine::Scene& scene, engine::UiPainter& painter) {
            engine::UiRenderer::Draw(scene, painter);
            toast.Draw(painter, engine.screen(), engine.time().unscaledTime);
        });
    }
    engine::Debug::Log(StartLine(options.headless, screenshot, assets));
    if (options.now)
        engine::Debug::Log("the calendar clock starts at " +
                           engine::CalendarClock::FormatIso8601(*options.now));

    // Headless runs mix into nothing, at the frame's pace, with no device opened.
    const engine::AudioMixerDef mixing;
    engine.AddModule(std::make_unique<engine::AudioMixer>(
        mixing, options.headless || screenshot
                    ? nullptr
                    : engine::desktop::SdlAudioDevice::Open(mixing.sampleRate)));

    // The device services; with --services-log their requests are written down, not made.
    engine::desktop::DesktopPlatform::Install(
        engine, {.dataDirectory = dataDir,
                 .network = options.network,
                 .notificationIcons = {
                     {scenes::NotificationIcon::kName, scenes::NotificationIcon::Draw()}}});
    if (!options.servicesLogPath.empty() &&
        !engine::ServiceRequestLog::Install(engine.platform(), options.servicesLogPath)) {
        std::fprintf(stderr, "splotchly: cannot write the services log %s\n",
                     options.servicesLogPath.c_str());
        return 1;
    }

    // Set up last, when the screen has its size.
    if (recording) {
        // What a replay needs besides the input, for the one who replays it.
        std::string header = std::string("splotchly ") + SPLOTCHLY_VERSION +
                             " input; replay with --input FILE --seed " + std::to_string(seed) +
                             " --size " + std::to_string(engine.screen().width) + "x" +
                             std::to_string(engine.screen().height);
        if (options.now) header += " --now " + engine::CalendarClock::FormatIso8601(*options.now);
        std::string error;
        auto recorder = engine::InputRecorder::Open(options.recordPath, header, error);
        if (!recorder) {
            std::fprintf(stderr, "splotchly: %s\n", error.c_str());
            return 1;
        }
        input.SetRecorder(std::move(recorder));
    }

    // A run of levels prints its lines on standard output, apart from the log.
    bool seriesDone = false;
    scenes::GameOptions play;
    play.idle = options.idle;
    play.autoplay = options.autoplay;
    play.botSeed = seed ^ 0x9e3779b97f4a7c15ULL;
    play.levels = options.levels;
    if (options.levels > 0) {
        play.report = [](std::string_view line) {
            std::fwrite(line.data(), 1, line.size(), stdout);
            std::fputc('\n', stdout);
            std::fflush(stdout);
        };
        play.finished = [&engine, &seriesDone] {
            seriesDone = true;
            engine.Quit();
        };
    }
    scenes::RegisterScenes(engine.scenes(), play);
    engine.scenes().LoadScene(firstScene);

    const long long frames = screenshot && options.frames == 0 ? 1 : options.frames;
    bool shotWritten = false;
    for (long long frame = 0; !engine.quitRequested(); ++frame) {
        if (frames > 0 && frame >= frames) break;
        if (screenshot && frame + 1 == frames)
            renderer->RequestCapture([&](const engine::Texture& image) {
                shotWritten = engine::PngWriter::Write(options.screenshotPath, image);
            });
        engine.Frame();
        if (windowed) {
            if (input.GetKeyDown(settings.screenshot)) {
                const std::filesystem::path folder = Screenshots::Folder(dataDir);
                renderer->RequestCapture([&toast, &engine, folder](const engine::Texture& image) {
                    std::error_code ec;
                    std::filesystem::create_directories(folder, ec);
                    const auto file = Screenshots::NextFile(folder, WallClock::LocalNow());
                    const bool saved = engine::PngWriter::Write(file.string(), image);
                    if (saved) engine::Debug::Log("screenshot saved to " + file.string());
                    toast.Show(saved ? "Screenshot saved to " + file.string()
                                     : "The screenshot could not be saved (the log says why)",
                               engine.time().unscaledTime);
                });
            }
            // Out of focus the game waits for the window to come back, drawing nothing.
            auto* window = engine.FindModule<engine::desktop::Window>();
            while (settings.pauseOnFocusLoss && window != nullptr && engine.applicationPaused() &&
                   !engine.quitRequested() && !engine::desktop::QuitSignals::Received())
                window->WaitForEvents(engine, 100);
        }
    }
    // The recording takes its file's place now, once whole.
    bool recordWritten = true;
    if (auto recorder = input.TakeRecorder()) {
        std::string error;
        recordWritten = recorder->Finish(error);
        if (!recordWritten) engine::Debug::LogError(error);
    }
    if (auto* window = engine.FindModule<engine::desktop::Window>();
        window != nullptr && windowed) {
        const auto p = window->placement();
        std::string error;
        if (!SettingsFile::RememberWindow(configPath,
                                          {.x = p.x,
                                           .y = p.y,
                                           .width = p.width,
                                           .height = p.height,
                                           .fullscreen = p.fullscreen},
                                          error))
            engine::Debug::LogWarning("settings: the window's place was not remembered: " + error);
    }
    engine.Shutdown();
    engine::Debug::Log("splotchly exits after " + std::to_string(engine.time().frameCount) +
                       " frames");
    engine::Debug::UseStderr();
    if (options.levels > 0 && !seriesDone) {
        std::fprintf(stderr, "splotchly: the run ended before %d levels were played\n",
                     options.levels);
        return 1;
    }
    if (!recordWritten) {
        std::fprintf(stderr, "splotchly: the recording %s was not written (the log says why)\n",
                     options.recordPath.c_str());
        return 1;
    }
    if (screenshot && !shotWritten) {
        std::fprintf(stderr, "splotchly: the screenshot %s was not written\n",
                     options.screenshotPath.c_str());
        return 1;
    }
    return 0;
}

}  // namespace app
