#pragma once

#include <cstdint>

namespace engine {

// A small private noise source for synthesised clips, so sounds never draw on the game's
// random sequence and come out the same on every run.
class SynthNoise {
public:
    // A zero seed is taken as 1 (the generator would stay at zero).
    explicit SynthNoise(std::uint32_t seed) : state_(seed != 0 ? seed : 1) {}
    // White noise in -1..1.
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t state_;
};

}  // namespace engine
