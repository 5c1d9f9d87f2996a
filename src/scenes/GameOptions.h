#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "race/bot/BotTuning.h"

namespace scenes {

// How the game scene starts, from the command line, and how it is played beyond a person at
// the screen: a bot at the controls, and a run of a given number of levels with a line
// reported for each.
struct GameOptions {
    // Show the idle gameplay screen once start-up has finished.
    bool idle = false;
    // The autoplay bot plays the player's runner (the engine needs a BotInput module).
    bool autoplay = false;
    BotTuning tuning = {};
    // Seeds the bot's own random draws.
    std::uint64_t botSeed = 1;
    // Levels to play before `finished`; 0 plays on for ever.
    int levels = 0;
    // In a run of levels, a level still undecided after this many game seconds is stopped
    // with no winner; 0 for no limit.
    float levelCapSeconds = 0;
    // Returning buckets go to the three runners alike (see LevelHub::closeRace).
    bool closeRace = false;
    // Receives each level's line and the summary.
    std::function<void(std::string_view line)> report = nullptr;
    std::function<void()> finished = nullptr;
};

}  // namespace scenes
