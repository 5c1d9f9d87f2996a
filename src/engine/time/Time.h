#pragma once

#include <cstdint>

namespace engine {

// The frame clock the game reads. The engine writes it at the start of every frame;
// game code may change only `timeScale`.
struct Time {
    // Scaled seconds since the last frame.
    float deltaTime = 0;
    // Seconds since the last frame, ignoring timeScale.
    float unscaledDeltaTime = 0;
    // Scaled seconds since start-up, at the start of this frame.
    float time = 0;
    // The same, in double precision (waits compare against this).
    double timeAsDouble = 0;
    // Unscaled seconds since start-up, at the start of this frame.
    double unscaledTime = 0;
    // Seconds of one fixed (physics) step.
    float fixedDeltaTime = 0.02f;
    // Wall-clock (or virtual) seconds since the engine started, read when asked.
    double realtimeSinceStartup = 0;
    // Frames begun since start-up; the first frame is 1.
    std::int64_t frameCount = 0;
    // Multiplier from unscaled to scaled time.
    float timeScale = 1;
};

}  // namespace engine
