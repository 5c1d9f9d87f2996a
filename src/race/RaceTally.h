#pragma once

// What happened in one level, kept by the level for reports of many-level runs: paint ticks
// that used paint, car knock-downs, who finished first and when (game seconds).
struct RaceTally {
    // Runner index of the winner (0, 1 a rival, 2 the player); -1 while undecided.
    int winner = -1;
    int playerTicks = 0;
    // Both rivals together.
    int rivalTicks = 0;
    // Every runner's car hits.
    int knockdowns = 0;
    double startSeconds = 0;
    double endSeconds = 0;

    bool decided() const { return winner >= 0; }
    double seconds() const { return endSeconds - startSeconds; }
};
