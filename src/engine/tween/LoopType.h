#pragma once

namespace engine {

// How a looping tween begins its next pass.
enum class LoopType {
    // Every pass runs from the start value to the end value again.
    Restart,
    // Passes alternate: start to end, then back from end to start.
    PingPong,
};

}  // namespace engine
