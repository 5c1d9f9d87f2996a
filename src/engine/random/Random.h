#pragma once

#include <cstdint>

namespace engine {

// The engine's one random source (xoshiro128**), seeded by `--seed` or the clock.
// Results are the same on every platform for the same seed, unlike std distributions.
class Random {
public:
    // Reseeds the source; the same seed gives the same sequence.
    static void InitState(std::uint64_t seed);
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // Uniform float in [0, 1], both ends included.
    static float Value();
    // Next raw 32-bit output.
    static std::uint32_t NextUInt();
    // The seed last given to InitState.
    static std::uint64_t Seed();

private:
    struct State {
        std::uint32_t s[4];
        std::uint64_t seed;
    };
    static State& state();
};

}  // namespace engine
