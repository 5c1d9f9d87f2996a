#include "app/Application.h"

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/ControlsText.h"
#include "app/DeviceServices.h"
#include "app/OutputFiles.h"
#include "app/Screenshots.h"
#include "core/data/DataManager.h"
#include "core/data/WallClock.h"
#include "engine/audio/AudioMixer.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScript.h"
#include "engine/log/Debug.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ServiceRequestLog.h"
#include "engine/platform/desktop/DataFolderLock.h"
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
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/UiRenderer.h"
#include "race/bot/BotInput.h"
#include "scenes/SceneRegistry.h"

namespace app {
namespace {

// Why these: five runs cover "it broke the time before last" without the folder growing, and
// 8 MiB holds hours of a normal run's lines while a fault that logs every frame stops there.
constexpr int kLogRuns = 5;
constexpr std::size_t kLogFileBytes = 8u << 20;

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double CpuSeconds(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// With no --log the log goes to a file of its own in the data folder, the last few runs kept,
// with problems echoed to stderr; if that folder cannot be written, to stderr.
bool ConfigureLog(const LogDef& log) {
    engine::Debug::LimitFileBytes(0);
    engine::Debug::EchoProblemsToStderr(false);
    if (log.path.empty()) {
        std::string error;
        const auto file =
            engine::desktop::LogFiles::Rotate(log.dataDir / "logs", "splotchly", kLogRuns, error);
        if (!file.empty() && engine::Debug::UseFile(file.string())) {
            engine::Debug::LimitFileBytes(kLogFileBytes);
            engine::Debug::EchoProblemsToStderr(true);
        } else {
            engine::Debug::UseStderr();
            engine::Debug::LogWarning(
                "no log file: " + (error.empty() ? "cannot write " + file.string() : error) +
                "; logging to standard error");
        }
    } else if (log.path == "-") {
        engine::Debug::UseStdout();
    } else if (!engine::Debug::UseFile(log.path)) {
        std::fprintf(stderr, "splotchly: cannot open log file %s\n", log.path.c_str());
        return false;
    }
    return true;
}

}  // namespace

Application::Application(RunDef run) : run_(std::move(run)) {}

std::string Application::CheckOutputs(const std::filesystem::path& assets) const {
    struct Output {
        const char* option;
        const char* what;
        const std::string& path;
    };
    const Output outputs[] = {
        {"--record", "the recording (--record)", run_.input.recordPath},
        {"--screenshot", "the screenshot (--screenshot)", run_.capture.screenshotPath},
        {"--services-log", "the services log (--services-log)", run_.servicesLogPath}};
    for (const Output& output : outputs) {
        if (output.path.empty()) continue;
        std::vector<OutputFiles::Named> files = {
            {"the input script (--input)", run_.input.scriptPath},
            {"the log (--log)", run_.log.path == "-" ? "" : run_.log.path},
            {"the settings file", run_.settings.path},
            {"the saved game", run_.dataDir / "preferences.db"}};
        for (const Output& other : outputs)
            if (&other != &output) files.push_back({other.what, other.path});
        const std::string clash = OutputFiles::Clash(output.path, files, run_.dataDir, assets);
        if (!clash.empty())
            return std::string(output.option) + " " + output.path + ": " + clash +
                   "; name another file";
    }
    return {};
}

Application::~Application() {
    if (started_) Stop();
}

bool Application::Start() {
    const auto fail = [this](int code) {
        exitCode_ = code;
        return false;
    };
    // One copy per data folder, settled before the log rotates the files of a running one: a
    // second copy would quit later and write its older progress over the first one's.
    using engine::desktop::DataFolderLock;
    DataFolderLock::Outcome lockOutcome{};
    std::string lockWhy;
    folderLock_ = DataFolderLock::Take(run_.dataDir, lockOutcome, lockWhy);
    if (lockOutcome == DataFolderLock::Outcome::HeldElsewhere) {
        std::fprintf(stderr,
                     "splotchly: already running: %s; quit that copy first, or give this one "
                     "its own --data-dir\n",
                     lockWhy.c_str());
        return fail(1);
    }
    // A file named on the command line that is not a settings file is a mistake to stop at;
    // the usual one is left alone and the defaults are used.
    if (!run_.settings.refused.empty() && run_.settings.named) {
        std::fprintf(stderr, "splotchly: --config: %s\n", run_.settings.refused.c_str());
        return fail(2);
    }
    if (!ConfigureLog(run_.log)) return fail(1);
    if (lockOutcome == DataFolderLock::Outcome::Unlockable)
        engine::Debug::LogWarning(lockWhy + "; a second copy on this folder would not be stopped");
    if (!run_.settings.refused.empty())
        engine::Debug::LogWarning("settings: " + run_.settings.refused + "; the defaults are used");
    const std::filesystem::path executable = engine::desktop::InstallLayout::ExecutablePath();
    const std::filesystem::path assets = engine::desktop::InstallLayout::FindAssets(executable);
    if (assets.empty()) {
        std::fprintf(
            stderr,
            "splotchly: the game's files were not found in %s; reinstall the game, or point "
            "SPLOTCHLY_ASSETS at its assets folder\n",
            engine::desktop::InstallLayout::InstalledAssets(executable).c_str());
        return fail(1);
    }
    engine::Resources::SetAssetDir(assets);
    if (const std::string clash = CheckOutputs(assets); !clash.empty()) {
        std::fprintf(stderr, "splotchly: %s\n", clash.c_str());
        return fail(2);
    }
    // A bad script stops the start before anything else is set up, with one line that says why.
    std::optional<engine::InputScript> script;
    if (!run_.input.scriptPath.empty()) {
        std::string error;
        script = engine::InputScript::Load(run_.input.scriptPath, error);
        if (!script) {
            std::fprintf(stderr, "splotchly: %s\n", error.c_str());
            return fail(1);
        }
    }
    const int firstScene = run_.scene.empty() ? 0 : scenes::SceneIndex(run_.scene);
    if (firstScene < 0) {
        std::fprintf(stderr, "splotchly: there is no scene '%s' (the scenes are %s)\n",
                     run_.scene.c_str(), std::string(scenes::SceneNames()).c_str());
        return fail(2);
    }
    // The application owns the one preference store and binds the game to it.
    preferences_ = std::make_shared<engine::PreferenceStore>(run_.store);
    DataManager::Bind(preferences_);
    const bool screenshot = !run_.capture.screenshotPath.empty();
    engine_ = std::make_unique<engine::Engine>(run_.engine);
    engine::Engine& engine = *engine_;
    WallClock::Bind(engine.calendarClock());
    // Before anything starts SDL, which would take the signals for itself.
    engine.AddModule(std::make_unique<engine::desktop::QuitSignals>());
    started_ = true;

    for (const std::string& problem : run_.settings.problems)
        engine::Debug::LogWarning("settings: " + problem);
    if (run_.screenWidth > 0) {
        engine.screen().width = run_.screenWidth;
        engine.screen().height = run_.screenHeight;
    }

    // Input comes first among the modules: it clears last frame's edges before the window
    // forwards this frame's events.
    auto& input = engine.AddModule(std::make_unique<engine::Input>(engine));
    input.SetSteering(run_.input.steering);
    if (script) input.SetScript(std::move(*script));
    // The bot's hands reach the game right after the platform's input, as a person's would.
    if (run_.input.autoplay) engine.AddModule(std::make_unique<BotInput>());

    // The window opens before anything else that may complain, so a run that cannot show one
    // stops with the one line that says why.
    if (run_.window) {
        std::string error;
        engine::Renderer* renderer =
            engine::desktop::DesktopWindow::Install(engine, *run_.window, error);
        if (renderer == nullptr) {
            if (!run_.log.path.empty()) engine::Debug::LogError("window: " + error);
            std::fprintf(stderr, "splotchly: %s\n", error.c_str());
            return fail(1);
        }
        renderer->SetUiPass([this](engine::Scene& scene, engine::UiPainter& painter) {
            engine::UiRenderer::Draw(scene, painter);
            toast_.Draw(painter, engine_->screen(), engine_->time().unscaledTime);
            frameTimes_.Draw(painter, engine_->screen());
        });
    }
    // The one line a healthy run writes to its terminal; a player learns the controls from it.
    engine::Debug::Announce(
        ControlsText::StartLine(run_.settings.settings, run_.headless, screenshot, assets));
    if (run_.engine.now)
        engine::Debug::Log("the calendar clock starts at " +
                           engine::CalendarClock::FormatIso8601(*run_.engine.now));

    engine.AddModule(std::make_unique<engine::AudioMixer>(
        run_.mixing, run_.audioDevice
                         ? engine::desktop::SdlAudioDevice::Open(run_.mixing.sampleRate)
                         : nullptr));

    // The device services; with a services log their requests are written down, not made.
    DeviceServices::Install(engine, run_);
    if (!run_.servicesLogPath.empty() && !(servicesLog_ = engine::ServiceRequestLog::Open(
                                               engine.platform(), run_.servicesLogPath))) {
        std::fprintf(stderr, "splotchly: cannot write the services log %s\n",
                     run_.servicesLogPath.c_str());
        return fail(1);
    }

    // Set up last, when the screen has its size.
    if (!run_.input.recordPath.empty()) {
        // What a replay needs besides the input, for the one who replays it.
        std::string header = std::string("splotchly ") + SPLOTCHLY_VERSION +
                             " input; replay with --input FILE --seed " +
                             std::to_string(run_.engine.seed) + " --size " +
                             std::to_string(engine.screen().width) + "x" +
                             std::to_string(engine.screen().height);
        if (run_.engine.now)
            header += " --now " + engine::CalendarClock::FormatIso8601(*run_.engine.now);
        std::string error;
        auto recorder = engine::InputRecorder::Open(run_.input.recordPath, header, error);
        if (!recorder) {
            std::fprintf(stderr, "splotchly: %s\n", error.c_str());
            return fail(1);
        }
        input.SetRecorder(std::move(recorder));
    }

    // A run of levels prints its lines on standard output, apart from the log.
    scenes::GameOptions play = run_.game;
    if (play.levels > 0) {
        play.report = [](std::string_view line) {
            std::fwrite(line.data(), 1, line.size(), stdout);
            std::fputc('\n', stdout);
            std::fflush(stdout);
        };
        play.finished = [this] {
            seriesDone_ = true;
            engine_->Quit();
        };
    }
    scenes::RegisterScenes(engine.scenes(), play);
    engine.scenes().LoadScene(firstScene);
    frameTimes_.SetVisible(run_.showFrameTimes);
    lastFrameEnd_ = {Now(), CpuSeconds(CLOCK_THREAD_CPUTIME_ID),
                     CpuSeconds(CLOCK_PROCESS_CPUTIME_ID)};
    return true;
}

bool Application::Frame() {
    engine::Engine& engine = *engine_;
    const long long frames = run_.capture.frames;
    if (engine.quitRequested() || (frames > 0 && frame_ >= frames)) return false;
    auto* renderer = engine.FindModule<engine::Renderer>();
    if (!run_.capture.screenshotPath.empty() && frame_ + 1 == frames)
        renderer->RequestCapture([this](const engine::Texture& image) {
            shotWritten_ = engine::PngWriter::Write(run_.capture.screenshotPath, image);
        });
    engine.Frame();
    ++frame_;
    MeasureFrame();
    if (run_.windowed) {
        const DesktopSettings& settings = run_.settings.settings;
        if (engine.FindModule<engine::Input>()->GetKeyDown(settings.screenshot)) {
            const std::filesystem::path folder = Screenshots::Folder(run_.dataDir);
            renderer->RequestCapture([this, folder](const engine::Texture& image) {
                std::error_code ec;
                std::filesystem::create_directories(folder, ec);
                const auto file = Screenshots::NextFile(folder, WallClock::LocalNow());
                const bool saved = engine::PngWriter::Write(file.string(), image);
                if (saved) engine::Debug::Log("screenshot saved to " + file.string());
                toast_.Show(saved ? "Screenshot saved to " + file.string()
                                  : "The screenshot could not be saved (the log says why)",
                            engine_->time().unscaledTime);
            });
        }
        // Out of focus the game waits for the window to come back, drawing nothing.
        auto* window = engine.FindModule<engine::desktop::Window>();
        while (settings.pauseOnFocusLoss && window != nullptr && engine.applicationPaused() &&
               !engine.quitRequested() && !engine::desktop::QuitSignals::Received())
            window->WaitForEvents(engine, 100);
    }
    return !engine.quitRequested() && !(frames > 0 && frame_ >= frames);
}

void Application::MeasureFrame() {
    const Clocks now{Now(), CpuSeconds(CLOCK_THREAD_CPUTIME_ID),
                     CpuSeconds(CLOCK_PROCESS_CPUTIME_ID)};
    FrameTimes::Sample sample{.wall = now.wall - lastFrameEnd_.wall,
                              .thread = now.thread - lastFrameEnd_.thread,
                              .driver = 0,
                              .others = 0};
    sample.others = (now.process - lastFrameEnd_.process) - sample.thread;
    lastFrameEnd_ = now;
    // The driver's share on this thread: rendering less the renderer's own preparing and
    // UI work, and the swap.
    if (const auto* renderer = engine_->FindModule<engine::Renderer>()) {
        const engine::RenderStats& stats = renderer->stats();
        sample.driver = std::max(0.0, stats.renderSeconds - stats.prepareSeconds - stats.uiSeconds);
    }
    if (const auto* window = engine_->FindModule<engine::desktop::Window>())
        sample.driver += window->swapSeconds();
    frameTimes_.Add(sample);
    if (const auto* input = engine_->FindModule<engine::Input>();
        input != nullptr && input->GetKeyDown(engine::Key::F3))
        frameTimes_.Toggle();
}

int Application::Stop() {
    if (!started_) return exitCode_;
    started_ = false;
    engine::Engine& engine = *engine_;
    if (exitCode_ != 0) {
        // A start that failed half-way: nothing was played; what was opened just closes.
        engine_.reset();
        return exitCode_;
    }
    // The recording takes its file's place now, once whole.
    bool recordWritten = true;
    if (auto recorder = engine.FindModule<engine::Input>()->TakeRecorder()) {
        std::string error;
        recordWritten = recorder->Finish(error);
        if (!recordWritten) engine::Debug::LogError(error);
    }
    if (auto* window = engine.FindModule<engine::desktop::Window>();
        window != nullptr && run_.windowed) {
        const auto p = window->placement();
        std::string error;
        if (!SettingsFile::RememberWindow(run_.settings.path,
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
    if (run_.game.levels > 0 && !seriesDone_) {
        std::fprintf(stderr, "splotchly: the run ended before %d levels were played\n",
                     run_.game.levels);
        return exitCode_ = 1;
    }
    // Every request the run made must be in the services log it asked for.
    if (std::string error; servicesLog_ && !servicesLog_->Finish(error)) {
        std::fprintf(stderr, "splotchly: %s\n", error.c_str());
        return exitCode_ = 1;
    }
    if (!recordWritten) {
        std::fprintf(stderr, "splotchly: the recording %s was not written (the log says why)\n",
                     run_.input.recordPath.c_str());
        return exitCode_ = 1;
    }
    if (!run_.capture.screenshotPath.empty() && !shotWritten_) {
        std::fprintf(stderr, "splotchly: the screenshot %s was not written\n",
                     run_.capture.screenshotPath.c_str());
        return exitCode_ = 1;
    }
    return exitCode_;
}

int RunApplication(const Options& options) {
    Application app(RunDef::From(options));
    if (!app.Start()) return app.Stop();
    while (app.Frame()) {
    }
    return app.Stop();
}

}  // namespace app
