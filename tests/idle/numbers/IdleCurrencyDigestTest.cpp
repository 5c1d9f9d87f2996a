// Arithmetic, construction and display forms over many random operands of every shape, folded
// into one digest of the results' bit patterns. The digest was taken from the straightforward
// implementation the fast paths replaced; any change of any result, in any last bit, changes it.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "idle/numbers/IdleCurrency.h"
#include "idle/numbers/IdleDivideByZeroError.h"

namespace {

class Digest {
public:
    void Add(const IdleCurrency& c) {
        // Which operand's NaN an operation passes on is the compiler's choice, so every NaN
        // counts as one.
        Mix(std::isnan(c.Value) ? 0x7FF8000000000000ull : std::bit_cast<std::uint64_t>(c.Value));
        Mix(static_cast<std::uint32_t>(c.Exp));
    }
    std::uint64_t Value() const { return hash_; }

private:
    void Mix(std::uint64_t bits) {
        for (int i = 0; i < 8; ++i) {
            hash_ ^= (bits >> (8 * i)) & 0xff;
            hash_ *= 0x100000001B3ull;
        }
    }
    std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

// Operands of every shape: normal forms, scalars, negatives, zeros, huge and subnormal
// mantissas, non-finite ones, and exponents at the ends of the int range.
IdleCurrency AnyAmount(std::mt19937_64& rng) {
    std::uniform_int_distribution<int> shape(0, 9);
    std::uniform_real_distribution<double> unit(0.1, 1.0);
    std::uniform_int_distribution<std::int32_t> exp(-60, 60);
    switch (shape(rng)) {
        case 0:
        case 1:
        case 2:
            return {unit(rng), exp(rng)};
        case 3:
            return {-unit(rng), exp(rng)};
        case 4:
            return {std::uniform_real_distribution<double>(-5000.0, 5000.0)(rng), 0};
        case 5: {
            double v = 0.0;
            do {
                v = std::bit_cast<double>(rng() >> 1);
            } while (!std::isfinite(v));
            return {v, exp(rng)};
        }
        case 6:
            return {unit(rng), std::uniform_int_distribution<std::int32_t>(
                                   std::numeric_limits<std::int32_t>::min(),
                                   std::numeric_limits<std::int32_t>::max())(rng)};
        case 7: {
            const double special[] = {0.0,
                                      -0.0,
                                      std::numeric_limits<double>::infinity(),
                                      -std::numeric_limits<double>::infinity(),
                                      std::numeric_limits<double>::quiet_NaN(),
                                      std::numeric_limits<double>::denorm_min(),
                                      std::numeric_limits<double>::max(),
                                      0.1,
                                      1.0,
                                      9.999999999999998};
            return {special[rng() % 10], exp(rng)};
        }
        case 8: {
            // Within two of either end of the int range; each draw in its own statement, so
            // every compiler draws them in the same order.
            const double m = unit(rng);
            const std::int64_t end = (rng() & 1) != 0 ? 2147483647 : -2147483648LL;
            const std::int64_t step = static_cast<std::int64_t>(rng() % 3);
            return {m, static_cast<std::int32_t>(end > 0 ? end - step : end + step)};
        }
        default:
            return {unit(rng), exp(rng) % 2};
    }
}

TEST(IdleCurrencyDigestTest, ResultsMatchTheStraightforwardImplementationBitForBit) {
    std::mt19937_64 rng(20270105);
    Digest digest;
    for (int i = 0; i < 200000; ++i) {
        const IdleCurrency a = AnyAmount(rng);
        const IdleCurrency b = AnyAmount(rng);
        digest.Add(a + b);
        digest.Add(a - b);
        digest.Add(a * b);
        try {
            digest.Add(a / b);
        } catch (const IdleDivideByZeroError&) {
            digest.Add({1.5, 15});
        }
        IdleCurrency s = a;
        s.Simplify();
        digest.Add(s);
        digest.Add(IdleCurrency::Format(a));
        const double d = std::bit_cast<double>(rng());
        digest.Add(IdleCurrency(d));
        digest.Add(IdleCurrency(static_cast<float>(d)));
        digest.Add(IdleCurrency(static_cast<std::int64_t>(rng())));
        digest.Add(IdleCurrency(static_cast<std::uint64_t>(rng())));
        digest.Add(IdleCurrency(a.Value));
    }
    EXPECT_EQ(digest.Value(), 0x684e2308a275f98full);
}

}  // namespace
