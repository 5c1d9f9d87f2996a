#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DesktopSettings.h"
#include "engine/audio/AudioMixer.h"
#include "engine/input/SteeringBindings.h"
#include "engine/platform/desktop/DesktopPlatformDef.h"
#include "engine/platform/desktop/WindowConfig.h"
#include "engine/runtime/Engine.h"
#include "engine/storage/PreferenceStore.h"
#include "scenes/GameOptions.h"

namespace app {

// Where the log goes.
struct LogDef {
    // Empty for a rotated file in `dataDir`/logs (stderr if that cannot be written), "-" for
    // standard output, else this file.
    std::string path;
    std::filesystem::path dataDir;
};

// The settings file as this run read it.
struct SettingsDef {
    std::filesystem::path path;
    DesktopSettings settings;
    // One message per line that was not understood, logged once the log is open.
    std::vector<std::string> problems;
    // Why the file is not a settings file at all (its defaults are used), or "".
    std::string refused{};
    // Named on the command line (--config), where a file that is not one stops the start.
    bool named = false;
};

// Where the player's hands come from besides the platform's own devices.
struct InputDef {
    engine::SteeringBindings steering;
    // An input script to play (--input); empty for none.
    std::string scriptPath;
    // The run's input is written here as an input script (--record); empty for none.
    std::string recordPath;
    // The autoplay bot plays the player's runner.
    bool autoplay = false;
};

// A picture of the last frame (--screenshot) and when the run stops.
struct CaptureDef {
    std::string screenshotPath;
    // Frames to run; 0 until quit (a screenshot run alone takes one).
    long long frames = 0;
};

// One run as the command line and the settings file describe it, read once at start: each
// part of the application gets its own piece and none of them looks at the options again.
struct RunDef {
    std::filesystem::path dataDir;
    LogDef log;
    SettingsDef settings;
    engine::PreferenceStoreDef store;
    engine::EngineConfig engine;
    // The headless screen's size (--size); 0 keeps the engine's default.
    int screenWidth = 0;
    int screenHeight = 0;
    // The window or offscreen surface; none for a headless run.
    std::optional<engine::desktop::WindowConfig> window;
    // --headless as given (a screenshot run renders off-screen even so).
    bool headless = false;
    // A window a player sees (neither headless nor a screenshot run).
    bool windowed = false;
    InputDef input;
    engine::AudioMixerDef mixing;
    // Headless and screenshot runs mix into nothing, with no device opened.
    bool audioDevice = false;
    engine::desktop::DesktopPlatformDef platform;
    // Device requests go to this file as JSON lines instead of being acted on.
    std::string servicesLogPath;
    // The scene to open first (a name the scene registry knows); empty for the loader.
    std::string scene;
    // The game's own options; the application adds the level series' callbacks.
    scenes::GameOptions game;
    CaptureDef capture;
    // The frame-time overlay shows from the first frame (--show-fps).
    bool showFrameTimes = false;

    // The run the options describe, with the settings file read (and, for a run that opens a
    // window, created with its documentation when missing).
    static RunDef From(const Options& options);
};

}  // namespace app
