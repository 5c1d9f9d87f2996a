#pragma once

namespace engine {

// Keeps frames from starting more often than the display refreshes. A swap with vsync waits
// for the display by itself; a driver that ignores vsync (a virtual X server, some remote
// desktops, a compositor that is off) returns at once, and the game would then burn every
// core on frames nobody sees. After each present the pacer answers how long to wait so that
// frames start one display period apart. Where the swap already waited it answers 0 (the
// next deadline is measured from when the frame really began, so no drift builds up), and a
// frame that ran long starts the next one at once rather than bunching frames to catch up.
class FramePacer {
public:
    // Paces to `framesPerSecond`; 0 or less (a display that does not say) means 60.
    explicit FramePacer(double framesPerSecond = 60);

    // Changes the rate (the window moved to another display).
    void SetRate(double framesPerSecond);
    // Seconds between frame starts.
    double period() const { return period_; }
    // Called after presenting with the time now (seconds, any steady origin); answers the
    // seconds to wait before the next frame begins. Call Began with the time after waiting.
    double WaitAfterPresent(double now) const;
    // Marks the time at which the next frame begins.
    void Began(double now) { start_ = now; }

private:
    // Waits shorter than this are left to the swap: sleeping that little costs more than it
    // saves, and a vsynced swap's own jitter is of this size.
    static constexpr double kSlack = 0.0005;

    double period_ = 1.0 / 60;
    double start_ = -1;
};

}  // namespace engine
