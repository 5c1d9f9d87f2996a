#pragma once

#include <chrono>

namespace engine {

// Where frame durations come from: measured for play, fixed for headless runs.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds of the frame that is beginning.
    virtual double NextFrameSeconds() = 0;
    // Seconds since the clock was made.
    virtual double SinceStartup() const = 0;
};

// Advances a fixed frame time per frame, so headless runs are exact and repeatable.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(double frameSeconds = 1.0 / 60.0) : frame_(frameSeconds) {}
    double NextFrameSeconds() override {
        ++frames_;
        return frame_;
    }
    // Counted in whole frames so that long runs do not drift.
    double SinceStartup() const override { return static_cast<double>(frames_) * frame_; }
    double frameSeconds() const { return frame_; }

private:
    double frame_;
    long long frames_ = 0;
};

// Measures real time, clamped so that a stall (debugger, window drag) is one long frame
// rather than a burst of catch-up physics steps.
class RealClock final : public Clock {
public:
    explicit RealClock(double maxFrameSeconds = 1.0 / 10.0)
        : max_(maxFrameSeconds), start_(Steady::now()), last_(start_) {}
    double NextFrameSeconds() override {
        const auto now = Steady::now();
        const double dt = std::chrono::duration<double>(now - last_).count();
        last_ = now;
        return dt < 0 ? 0 : (dt > max_ ? max_ : dt);
    }
    double SinceStartup() const override {
        return std::chrono::duration<double>(Steady::now() - start_).count();
    }

private:
    using Steady = std::chrono::steady_clock;
    double max_;
    Steady::time_point start_;
    Steady::time_point last_;
};

}  // namespace engine
