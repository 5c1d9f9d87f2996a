/*
 * Draws every number from one shared state, which is seeded with 1 until InitState replaces it.
 * SplitMix64 spreads the 64-bit seed over the four state words, NextUInt steps them, and the other
 * draws scale one NextUInt result. Repeating a sequence therefore needs the same calls in the same
 * order, not just the same seed.
 */
#include "engine/random/Random.h"

namespace engine {
namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

constexpr std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

}  // namespace

// The single engine-wide source: the game asks for "the" random number, as on every engine.
Random::State& Random::state() {
    static State s = [] {
        State init{};
        std::uint64_t x = 1;
        init.seed = 1;
        for (auto& w : init.s) w = static_cast<std::uint32_t>(SplitMix64(x));
        return init;
    }();
    return s;
}

void Random::InitState(std::uint64_t seed) {
    State& st = state();
    st.seed = seed;
    std::uint64_t x = seed;
    // Mixing gives even neighbouring seeds unrelated words; xoshiro must not start with all four
    // words zero, as it would then stay there.
    for (auto& w : st.s) w = static_cast<std::uint32_t>(SplitMix64(x));
}

std::uint64_t Random::Seed() { return state().seed; }

std::uint32_t Random::NextUInt() {
    auto& s = state().s;
    const std::uint32_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    // Returns without drawing, so an empty range does not advance the sequence.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first because a span such as INT_MIN to INT_MAX does not fit in an int.
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Lemire's multiply-shift: unbiased enough for spans far below 2^32.
    const std::uint64_t r = (static_cast<std::uint64_t>(NextUInt()) * span) >> 32;
    // For Range(0, 10), a raw draw of 2^31 gives (2^31 * 10) >> 32 = 5; r stays below the span, so
    // maxExclusive is never returned.
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(r));
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 so that both 0 and 1 can come out.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace engine
