#pragma once

// How the autoplay bot plays: a competent player, not a perfect one. The defaults are a
// casual player's; tuning the game is done against them.
struct BotTuning {
    // Seconds between what the bot sees and its thumb following: every stick change and
    // release reaches the game this much later (a casual player's reaction time).
    float reactionSeconds = 0.25f;
    // Aim wanders around the wanted heading by about this many degrees (standard deviation),
    // drifting over aimDriftSeconds: a thumb never points a stick exactly.
    float aimErrorDegrees = 10.0f;
    float aimDriftSeconds = 0.8f;
    // How far the stick is pushed (0..1).
    float stickDeflection = 1.0f;
    // Buckets to collect before heading home, unless none of the bot's own is near. A player
    // soon sees the house's percentage jump further for a bucket sprayed at once than for
    // each of several sprayed in a row (the fill trails each step), and goes home with one.
    int bucketsPerTrip = 1;
    // Carrying paint, a bucket farther away than this (metres) is not worth the detour.
    float detourMeters = 7.0f;
    // Cars: how far ahead the bot looks (seconds) and the room it keeps to one (metres).
    float carLookAheadSeconds = 1.1f;
    float carMarginMeters = 0.35f;
    // Seconds a button has been on screen before the bot taps it.
    float tapDelaySeconds = 0.8f;
    // Shortest lift of the thumb (seconds) between two presses.
    float releaseSeconds = 0.12f;
};
