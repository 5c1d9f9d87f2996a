/*
 * Checks the decimal type against literal results, compared as text where the scale matters and by
 * value where it must not. The arithmetic tables fix how scale is kept, where rounding sets in and
 * which operations overflow; the conversion table fixes how many digits survive from double and
 * float. A seeded random test then uses add-and-subtract round trips as its own reference, with
 * operands small enough that no step rounds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "idle/numbers/Decimal.h"
#include "idle/numbers/IdleDivideByZeroError.h"
#include "idle/numbers/IdleOverflowError.h"

namespace MyCurrency {
namespace {

// Reports unparseable text as a failure of the running test but carries on with zero, so the
// remaining cases of a table still run.
Decimal D(const char* text) {
    const auto parsed = Decimal::Parse(text);
    EXPECT_TRUE(parsed.has_value()) << text;
    return parsed.value_or(Decimal());
}

struct BinaryCase {
    const char* a;
    const char* b;
    const char* expected;
};

TEST(DecimalTest, ArithmeticKeepsTheScaleOfAnExactDecimal) {
    // Sums take the larger scale of the operands, even when one of them is zero: 1.50 + 0 stays
    // 1.50, and 1.50 + -1.50 is 0.00.
    const BinaryCase sums[] = {
        {"1.50", "0", "1.50"},
        {"1.5", "0.25", "1.75"},
        {"1.50", "-1.50", "0.00"},
        {"-3", "1.5", "-1.5"},
        {"1", "0.0000000001", "1.0000000001"},  // scales 10 apart take the wide path
        {"-1", "0.000000000001", "-0.999999999999"},
        {"0.1", "0.2", "0.3"},
        {"79228162514264337593543950334", "1", "79228162514264337593543950335"},
        // More than 96 bits at scale 1: one decimal goes, rounding half to even.
        {"7922816251426433759354395033.5", "0.5", "7922816251426433759354395034"},
    };
    for (const auto& c : sums)
        EXPECT_EQ((D(c.a) + D(c.b)).ToString(), c.expected) << c.a << "+" << c.b;
    EXPECT_EQ((D("5.00") - D("0.5")).ToString(), "4.50");

    // Scales add up, as in 2.50 x 4 = 10.00, until they pass 28: 10^-13 x 10^-16 is 10^-29, which
    // rounds to a zero that still shows 28 decimals.
    const BinaryCase products[] = {
        {"1.5", "1.5", "2.25"},
        {"2.50", "4", "10.00"},
        {"-2", "0.5", "-1.0"},
        {"0.0000000000001", "0.0000000000000001", "0.0000000000000000000000000000"},
        {"12345678901234567890", "1000000000", "12345678901234567890000000000"},
        {"1.1111111111111111111111111111", "1.1111111111111111111111111111",
         "1.2345679012345679012345679012"},
    };
    for (const auto& c : products)
        EXPECT_EQ((D(c.a) * D(c.b)).ToString(), c.expected) << c.a << "*" << c.b;

    // Quotients use no more decimals than they need, so 10 / 4 is 2.5, yet an exact 1.50 / 1 keeps
    // the scale of the dividend. Endless ones stop at 28 decimals and round, so 2 / 3 ends in 7.
    const BinaryCase quotients[] = {
        {"1.50", "1", "1.50"},
        {"10", "4", "2.5"},
        {"1", "3", "0.3333333333333333333333333333"},
        {"2", "3", "0.6666666666666666666666666667"},
        {"1", "0.01", "100"},
        {"-7", "2", "-3.5"},
        {"12345", "1000", "12.345"},
    };
    for (const auto& c : quotients)
        EXPECT_EQ((D(c.a) / D(c.b)).ToString(), c.expected) << c.a << "/" << c.b;
}

TEST(DecimalTest, ResultsBeyondTheRangeRaiseOverflow) {
    const Decimal max = Decimal::MaxValue();
    EXPECT_EQ(max.ToString(), "79228162514264337593543950335");
    EXPECT_THROW(max + Decimal(1), IdleOverflowError);
    EXPECT_THROW(-max - Decimal(1), IdleOverflowError);
    EXPECT_THROW(max * Decimal(2), IdleOverflowError);
    // Dividing by 0.1 multiplies by ten, so a quotient can overflow too.
    EXPECT_THROW(max / D("0.1"), IdleOverflowError);
    EXPECT_THROW(Decimal(1) / Decimal(), IdleDivideByZeroError);
    EXPECT_THROW(Decimal::FromDouble(1e29), IdleOverflowError);
    EXPECT_THROW(Decimal::FromDouble(std::numeric_limits<double>::infinity()), IdleOverflowError);
    EXPECT_THROW(Decimal::FromDouble(std::nan("")), IdleOverflowError);
    EXPECT_THROW(Decimal::FromFloat(1e30f), IdleOverflowError);
    // This is one above the maximum: parsing reports it through an empty optional where arithmetic
    // would throw.
    EXPECT_FALSE(Decimal::Parse("79228162514264337593543950336").has_value());
    EXPECT_FALSE(Decimal::Parse("1.2.3").has_value());
    EXPECT_FALSE(Decimal::Parse("").has_value());
    EXPECT_FALSE(Decimal::Parse("-").has_value());
}

TEST(DecimalTest, ConversionsFromBinaryKeepFifteenOrSevenDigits) {
    // The cut to 15 digits for double and 7 for float removes binary noise: 0.1 + 0.2 is
    // 0.30000000000000004 as a double and arrives as 0.3. Magnitudes too small for 28 decimals,
    // such as 1e-30, become zero. The smallest 64-bit integer is spelled as a difference because
    // its magnitude does not fit in a signed literal.
    const struct {
        Decimal value;
        const char* expected;
    } cases[] = {
        {Decimal::FromDouble(0.1), "0.1"},
        {Decimal::FromDouble(1.5), "1.5"},
        {Decimal::FromDouble(100.0), "100"},
        {Decimal::FromDouble(0.1 + 0.2), "0.3"},
        {Decimal::FromDouble(1.0 / 3.0), "0.333333333333333"},
        {Decimal::FromDouble(-2.5e-7), "-0.00000025"},
        {Decimal::FromDouble(1e-30), "0"},
        {Decimal::FromDouble(7.9e28), "79000000000000000000000000000"},
        {Decimal::FromFloat(0.1f), "0.1"},
        {Decimal::FromFloat(1e24f), "1000000000000000000000000"},
        {Decimal::FromFloat(1.0f / 3.0f), "0.3333333"},
        {Decimal(std::int64_t{-9223372036854775807 - 1}), "-9223372036854775808"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.ToString(), c.expected);
    EXPECT_DOUBLE_EQ(D("1.50").ToDouble(), 1.5);
    EXPECT_DOUBLE_EQ(D("-79228162514264337593543950335").ToDouble(), -7.922816251426434e28);
    EXPECT_DOUBLE_EQ(D("0.0000000000000000000000000001").ToDouble(), 1e-28);
}

TEST(DecimalTest, CompareAndHashIgnoreTheScale) {
    EXPECT_EQ(D("1.5"), D("1.50"));
    // Equal values must hash alike whatever their scale, or hashed containers would hold 1.5 and
    // 1.50 apart.
    EXPECT_EQ(D("1.5").GetHashCode(), D("1.50").GetHashCode());
    EXPECT_EQ(D("0.00").GetHashCode(), Decimal().GetHashCode());
    EXPECT_LT(D("-2"), D("-1.5"));
    EXPECT_LT(D("-0.1"), Decimal());
    EXPECT_GT(D("0.0000000000000000000000000001"), Decimal());
    // Bringing the maximum to scale 1 would need more than 96 bits, so a comparison cannot simply
    // rescale within the decimal's own width.
    EXPECT_GT(Decimal::MaxValue(), D("7922816251426433759354395033.5"));
    EXPECT_EQ(Decimal::Compare(D("2"), D("1.9999999999999999999999999999")), 1);
    EXPECT_EQ(Decimal::Compare(D("1.9999999999999999999999999999"), D("2")), -1);
    EXPECT_EQ(Decimal::Compare(D("0.5"), D("0.50000000000")), 0);
    EXPECT_EQ(-Decimal(), Decimal());
}

TEST(DecimalTest, AdditionAndSubtractionAreExactWithinRange) {
    std::mt19937_64 rng(987654321);
    // Coefficients stay below 10^18 and scales reach at most 10, so aligning two operands gives at
    // most about 10^28, which still fits in 96 bits. No sum is rounded, and exact equality can be
    // demanded. Widening either range can break that.
    std::uniform_int_distribution<std::int64_t> coefficient(-999999999999999999,
                                                            999999999999999999);
    std::uniform_int_distribution<int> scale(0, 10);
    for (int i = 0; i < 20000; ++i) {
        const auto make = [&] {
            const std::int64_t c = coefficient(rng);
            return Decimal::FromParts(static_cast<std::uint64_t>(c < 0 ? -c : c), 0, c < 0,
                                      scale(rng));
        };
        const Decimal a = make();
        const Decimal b = make();
        const Decimal back = a + b - b;
        ASSERT_EQ(back, a) << a.ToString() << " + " << b.ToString();
        ASSERT_EQ(a - b + b, a);
        ASSERT_EQ(a + b, b + a);
    }
}

}  // namespace
}  // namespace MyCurrency
