#include "app/Application.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "core/data/DataManager.h"
#include "core/data/WallClock.h"
#include "engine/audio/AudioMixer.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/log/Debug.h"
#include "engine/platform/desktop/DesktopPlatform.h"
#include "engine/platform/desktop/DesktopWindow.h"
#include "engine/platform/desktop/InstallLayout.h"
#include "engine/platform/desktop/SdlAudioDevice.h"
#include "engine/render/PngWriter.h"
#include "engine/resources/Resources.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/UiRenderer.h"
#include "scenes/SceneRegistry.h"
#include "scenes/input/SteeringTable.h"

namespace app {
namespace {

bool ConfigureLog(const std::string& path) {
    if (path.empty()) {
        engine::Debug::UseStderr();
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
    if (!ConfigureLog(options.logPath)) return 1;
    const std::filesystem::path executable = engine::desktop::InstallLayout::ExecutablePath();
    const std::filesystem::path assets = engine::desktop::InstallLayout::FindAssets(executable);
    if (assets.empty()) {
        std::fprintf(stderr,
                     "splotchly: the game's files were not found in %s; reinstall the game, or point "
                     "SPLOTCHLY_ASSETS at its assets folder\n",
                     engine::desktop::InstallLayout::InstalledAssets(executable).c_str());
        return 1;
    }
    engine::Resources::SetAssetDir(assets);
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
    // The application owns the one preference store and binds the game to it. Made before the
    // engine, it closes after it, so what the game writes while quitting is saved.
    const auto preferences = std::make_shared<engine::PreferenceStore>(engine::PreferenceStoreDef{
        .directory = engine::DataDirectory::Resolve("splotchly", options.dataDir)});
    DataManager::Bind(preferences);
    const std::uint64_t seed = options.seed.value_or(ClockSeed());
    // A screenshot run renders off-screen on the fixed frame clock, so the picture repeats.
    const bool screenshot = !options.screenshotPath.empty();
    engine::Engine engine(
        engine::EngineConfig{.headless = options.headless || screenshot, .seed = seed, .now = options.now});
    WallClock::Bind(engine.calendarClock());
    engine::desktop::DesktopPlatform::Install(engine);

    engine.screen().width = options.width;
    engine.screen().height = options.height;

    // Input comes first among the modules: it clears last frame's edges before the window
    // forwards this frame's events.
    auto& input = engine.AddModule(std::make_unique<engine::Input>(engine));
    input.SetSteering(scenes::SteeringTable::Default());
    if (script) input.SetScript(std::move(*script));

    // The window opens before anything else that may complain, so a run that cannot show one
    // stops with the one line that says why.
    engine::Renderer* renderer = nullptr;
    if (!options.headless || screenshot) {
        std::string error;
        renderer = engine::desktop::DesktopWindow::Install(
            engine, {.width = options.width, .height = options.height, .offscreen = screenshot}, error);
        if (renderer == nullptr) {
            if (!options.logPath.empty()) engine::Debug::LogError("window: " + error);
            std::fprintf(stderr, "splotchly: %s\n", error.c_str());
            return 1;
        }
        renderer->SetUiPass([](engine::Scene& scene, engine::UiPainter& painter) { engine::UiRenderer::Draw(scene, painter); });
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

    scenes::RegisterScenes(engine.scenes());
    engine.scenes().LoadScene(0);

    const long long frames = screenshot && options.frames == 0 ? 1 : options.frames;
    bool shotWritten = false;
    for (long long frame = 0; !engine.quitRequested(); ++frame) {
        if (frames > 0 && frame >= frames) break;
        if (screenshot && frame + 1 == frames)
            renderer->RequestCapture([&](const engine::Texture& image) {
                shotWritten = engine::PngWriter::Write(options.screenshotPath, image);
            });
        engine.Frame();
    }
    engine.Shutdown();
    engine::Debug::Log("splotchly exits after " + std::to_string(engine.time().frameCount) + " frames");
    engine::Debug::UseStderr();
    if (screenshot && !shotWritten) {
        std::fprintf(stderr, "splotchly: the screenshot %s was not written\n", options.screenshotPath.c_str());
        return 1;
    }
    return 0;
}

}  // namespace app
