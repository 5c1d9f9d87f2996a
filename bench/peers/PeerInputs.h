#pragma once

#include <bit>
#include <cstdint>

namespace bench {

// The input source the side-by-side bench shares with bench/peers/peers.js: SplitMix64 and a
// few draws built from it with exactly the same IEEE operations on both sides, so both run on
// bit-identical inputs. Every value handed out is folded into Digest(), which each side prints
// and scripts/bench-peers compares.
class PeerInputs {
public:
    explicit PeerInputs(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        state_ += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // A mantissa in normal form, [0.1, 1).
    double Mantissa() {
        double m = 0.1 + 0.9 * (static_cast<double>(Next() >> 11) * 0x1p-53);
        if (m >= 1.0) m = 0.1;
        return Fold(m);
    }

    // An integer in [lo, hi].
    std::int64_t Int(std::int64_t lo, std::int64_t hi) {
        const auto span = static_cast<std::uint64_t>(hi - lo) + 1;
        return Fold(lo + static_cast<std::int64_t>(Next() % span));
    }

    // A positive finite double drawn uniformly over bit patterns: every binade from the
    // subnormals to the largest double is equally likely.
    double AnyPositiveDouble() {
        for (;;) {
            const std::uint64_t bits = Next() >> 1;
            if (bits != 0 && (bits >> 52) != 0x7ff) return Fold(std::bit_cast<double>(bits));
        }
    }

    // FNV-1a over the bit patterns of every value handed out so far.
    std::uint64_t Digest() const { return digest_; }

private:
    void Mix(std::uint64_t bits) {
        for (int i = 0; i < 8; ++i) {
            digest_ ^= (bits >> (8 * i)) & 0xff;
            digest_ *= 0x100000001B3ull;
        }
    }
    double Fold(double v) {
        Mix(std::bit_cast<std::uint64_t>(v));
        return v;
    }
    std::int64_t Fold(std::int64_t v) {
        Mix(static_cast<std::uint64_t>(v));
        return v;
    }

    std::uint64_t state_;
    std::uint64_t digest_ = 0xCBF29CE484222325ull;
};

}  // namespace bench
