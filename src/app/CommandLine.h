#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/time/CalendarClock.h"

namespace app {

// Everything the command line can say; defaults are what a player gets with no options.
struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    // Show the idle gameplay screen after start-up.
    bool idle = false;
    // Stop after this many frames; 0, the default, runs until quit (the option takes 1 or more).
    long long frames = 0;
    std::optional<std::uint64_t> seed;
    // Log destination: empty for stderr, "-" for stdout, else a file path.
    std::string logPath;
    std::string dataDir;
    std::string inputPath;
    // The run's input is written here as an input script (--record).
    std::string recordPath;
    std::string screenshotPath;
    // Forces the device's network answer (--network on|off).
    std::optional<bool> network = std::nullopt;
    // Device requests go to this file as JSON lines instead of being acted on.
    std::string servicesLogPath;
    // The desktop settings file; empty for $XDG_CONFIG_HOME/splotchly/settings.conf.
    std::string configPath;
    // "Now" for the calendar clock (UTC); it advances with the frame clock from there.
    std::optional<engine::CalendarClock::TimePoint> now = std::nullopt;
    // The scene to open instead of the loader (a name the scene registry knows).
    std::string scene;
    // Window (or headless screen) size in points; 0 for the default (540x960, or the
    // window size the settings keep).
    int width = 0;
    int height = 0;
    // The autoplay bot plays the player's runner.
    bool autoplay = false;
    // Play this many levels, print a line for each and a summary, then exit; 0 for no limit.
    int levels = 0;
    // How far the autoplay bot pushes the stick, 0 to 1 (0: it taps through the screens and
    // never moves); empty for the bot's own tuning.
    std::optional<float> botSpeed = std::nullopt;
    // In a run of levels, a level undecided after this many game seconds ends unfinished.
    float levelCapSeconds = 0;
    // Returning buckets go to the three runners alike (also settings.conf race.close).
    bool closeRace = false;
};

// The outcome of parsing: options, or an error message for the user.
struct ParseResult {
    Options options;
    std::string error;
    bool ok() const { return error.empty(); }
};

// Parses argv[1..]; unknown options and bad values are errors, never ignored.
ParseResult ParseCommandLine(std::span<const char* const> args);

// The text of --help.
std::string_view UsageText();

}  // namespace app
