#pragma once

namespace scenes {

// How the game scene starts, from the command line.
struct GameOptions {
    // Show the idle gameplay screen once start-up has finished.
    bool idle = false;
};

}  // namespace scenes
