#pragma once

// What happened in one level, kept by the level for reports of many-level runs: paint ticks
// that used paint, car knock-downs, who finished first and when (game seconds), and how far
// the better rival had got by then.
struct RaceTally {
    // Runner index of the winner (0, 1 a rival, 2 the player); -1 while undecided and for a
    // level stopped unfinished.
    int winner = -1;
    // The level was stopped at a run's time limit with no house finished.
    bool unfinished = false;
    int playerTicks = 0;
    // Both rivals together.
    int rivalTicks = 0;
    // Every runner's car hits.
    int knockdowns = 0;
    // The better rival's painted parts (0 to 3) when the level ended.
    float rivalBest = 0;
    double startSeconds = 0;
    double endSeconds = 0;

    bool decided() const { return winner >= 0 || unfinished; }
    double seconds() const { return endSeconds - startSeconds; }
};
