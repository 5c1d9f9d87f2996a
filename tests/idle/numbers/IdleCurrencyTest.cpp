/*
 * Checks an amount held as a mantissa and a power of ten, first against tables of fixed operands
 * with the fields, texts or exceptions they must give, then against random operands and slower
 * reference computations. One amount has several shapes, such as (0.5, 3) and (500, 0), so most
 * arithmetic and conversion checks go through ExpectFields, which looks at the stored fields and
 * not only at the quantity. The property tests share a fixture that owns the random generator. The
 * closeness test turns doubles into exact decimal digits with Exact, brings them to one scale with
 * Aligned and measures them with Distance and CompareDigits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "idle/numbers/IdleArgumentError.h"
#include "idle/numbers/IdleCurrency.h"
#include "idle/numbers/IdleDivideByZeroError.h"
#include "idle/numbers/IdleFormatError.h"
#include "idle/numbers/IdleOverflowError.h"

namespace {

// Field-exact check: the shapes of a number are behaviour, not only its value.
void ExpectFields(const IdleCurrency& c, double value, std::int32_t exp, const char* what = "") {
    // The mantissa may be off by up to four units in the last place, and -0.0 passes for 0.0. A
    // NaN never passes here, not even against a NaN.
    EXPECT_DOUBLE_EQ(c.Value, value) << what;
    EXPECT_EQ(c.Exp, exp) << what;
}

// Builds 10^n directly in normal form, 0.1 x 10^(n+1): n = 20 gives (0.1, 21). Going through a
// double instead would stop working past 10^308, and the comparison table needs 10^400.
IdleCurrency Pow10Amount(int n) { return IdleCurrency(0.1, n + 1); }

// A scalar of 1 or more is scaled until its mantissa lies in [0.1, 1), so 2000 becomes (0.2, 4).
// Negative numbers and those below 1 keep their value with exponent 0, so -3 stays (-3, 0).
TEST(IdleCurrencyTest, ConversionsInFollowTheScalarRuleOfTheirType) {
    ExpectFields(IdleCurrency(2000), 0.2, 4);
    ExpectFields(IdleCurrency(1), 0.1, 1);
    ExpectFields(IdleCurrency(-3), -3, 0);
    ExpectFields(IdleCurrency(0), 0, 0);
    // A bool is stored as it is, so true is (1, 0), while the int 1 above becomes (0.1, 1).
    ExpectFields(IdleCurrency(true), 1, 0);
    ExpectFields(IdleCurrency(false), 0, 0);
    ExpectFields(IdleCurrency(std::uint8_t{255}), 0.255, 3);
    ExpectFields(IdleCurrency(char16_t{65}), 0.65, 2);
    ExpectFields(IdleCurrency(std::int64_t{-7}), -7, 0);
    // The largest 64-bit value has no exact double and rounds to 2^64, a number of twenty digits,
    // hence exponent 20.
    ExpectFields(IdleCurrency(std::numeric_limits<std::uint64_t>::max()), 0.18446744073709552, 20);
    ExpectFields(IdleCurrency(0.05), 0.05, 0);
    ExpectFields(IdleCurrency(1.5f), 0.15, 1);
    ExpectFields(IdleCurrency(0.5f), 0.5, 0);
    ExpectFields(IdleCurrency(1234.0), 0.1234, 4);
    ExpectFields(IdleCurrency(MyCurrency::Decimal::Parse("2000.50").value()), 0.20005, 4);
    ExpectFields(IdleCurrency(0.5, 3), 0.5, 3);
    ExpectFields(IdleCurrency(2000.0, 0), 2000, 0);  // the pair constructor never normalises

    // Starting from exponent 9 shows that the conversion replaces both fields and does not scale
    // by what was there before.
    IdleCurrency c(0.3, 9);
    c.ConvertFromDouble(2000.0);
    ExpectFields(c, 0.2, 4);
}

// Infinity divided by ten stays infinity, so a loop that divides until the mantissa is below 1
// would never end on it.
TEST(IdleCurrencyTest, NonFiniteInputDoesNotHang) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(std::isinf(IdleCurrency(inf).Value));
    // The pair constructor keeps 1e200 as the mantissa, so the product overflows to infinity
    // inside the multiplication and normalisation has to cope with a value no caller passed in.
    IdleCurrency huge(1e200, 0);
    const IdleCurrency product = huge * huge;
    EXPECT_TRUE(std::isinf(product.Value));
    IdleCurrency s(inf, 4);
    s.Simplify();
    EXPECT_TRUE(std::isinf(s.Value));
    // A negative or zero mantissa never reaches 100, so the display steps lower the exponent all
    // the way to 3. Taken one place at a time from two billion, that walk would look like a hang.
    EXPECT_EQ(IdleCurrency::Format(IdleCurrency(-0.5, 2'000'000'000)).Exp, 3);
    EXPECT_EQ(IdleCurrency::Format(IdleCurrency(0.0, 2'000'000'000)).Exp, 3);
}

// The result is computed while the table is built, so an operator that throws ends the test before
// any row is checked. The label is what tells a failing row from the others.
struct ArithmeticCase {
    const char* what;
    IdleCurrency result;
    double value;
    std::int32_t exp;
};

TEST(IdleCurrencyTest, ArithmeticNormalisesAndClampsAtZero) {
    const IdleCurrency five(5);
    const IdleCurrency ten(10);
    // When the exponents lie more than 16 apart, a sum or difference takes the larger operand
    // alone: 5 - 10^20 gives (-0.1, 21), with no clamp. Closer operands are really subtracted and
    // a negative result becomes zero, so 5 - 10 gives (0, 0). Products and quotients below zero
    // become zero as well.
    const ArithmeticCase cases[] = {
        {"5 + 5", five + five, 0.1, 2},
        {"5 - 10", five - ten, 0, 0},
        {"5 - 10^20", five - Pow10Amount(20), -0.1, 21},
        {"10^17 + 1", Pow10Amount(17) + IdleCurrency(1), 0.1, 18},
        {"(0.5, 3) * (0.5, 3)", IdleCurrency(0.5, 3) * IdleCurrency(0.5, 3), 0.25, 6},
        {"(0.2, 1) * (0.3, 1)", IdleCurrency(0.2, 1) * IdleCurrency(0.3, 1), 0.6, 1},
        {"5 * -3", five * IdleCurrency(-3), 0, 0},
        {"(0.9, 2) / (0.1, 1)", IdleCurrency(0.9, 2) / IdleCurrency(0.1, 1), 0.9, 2},
        {"(0.1, 1) / (0.9, 2)", IdleCurrency(0.1, 1) / IdleCurrency(0.9, 2), 0.1111111111111111,
         -1},
        {"-(0.5, 3) / 5", -IdleCurrency(0.5, 3) / five, 0, 0},
        {"unnormalised (500, 0) + (0.5, 3)", IdleCurrency(500.0, 0) + IdleCurrency(0.5, 3), 0.1, 4},
        {"gap sum keeps the higher exponent", IdleCurrency(0.5, 5) + IdleCurrency(0.5, 3), 0.505,
         5},
        {"Add", IdleCurrency::Add(five, five), 0.1, 2},
        {"Subtract", IdleCurrency::Subtract(ten, five), 0.5, 1},
        {"Multiply", IdleCurrency::Multiply(five, ten), 0.5, 2},
        {"Divide", IdleCurrency::Divide(ten, five), 0.2, 1},
        // Scalars are converted by their own type's rule first.
        {"IC + float", five + 1.5f, 0.65, 1},
        {"float + IC", 1.5f + five, 0.65, 1},
        {"double + IC", 0.25 + five, 0.525, 1},
        {"long + IC", std::int64_t{1000} + five, 0.1005, 4},
        {"IC + int", five + 3, 0.8, 1},
        {"int + IC", 3 + five, 0.8, 1},
        {"IC - int", five - 3, 0.2, 1},
        {"int - IC", 3 - five, 0, 0},
        {"double - IC", 10.0 - five, 0.5, 1},
        {"long - IC", std::int64_t{10} - five, 0.5, 1},
        {"IC - float", five - 0.5f, 0.45, 1},
        {"float - IC", 7.5f - five, 0.25, 1},
        {"IC * float", five * 10.0f, 0.5, 2},
        {"float * IC", 10.0f * five, 0.5, 2},
        {"double * IC", 0.5 * five, 0.25, 1},
        {"long * IC", std::int64_t{4} * five, 0.2, 2},
        {"IC * int", five * 4, 0.2, 2},
        {"int * IC", 4 * five, 0.2, 2},
        {"IC / float", five / 2.0f, 0.25, 1},
        {"float / IC", 2.0f / five, 0.4, 0},
        {"double / IC", 20.0 / five, 0.4, 1},
        {"long / IC", std::int64_t{20} / five, 0.4, 1},
        {"IC / int", five / 2, 0.25, 1},
        {"int / IC", 20 / five, 0.4, 1},
        {"exponent sums saturate", IdleCurrency(0.5, INT32_MAX) * IdleCurrency(0.5, INT32_MAX),
         0.25, INT32_MAX},
    };
    for (const auto& c : cases) ExpectFields(c.result, c.value, c.exp, c.what);

    // The exponents are 17 and 1, a gap of exactly 16, so the 1 still counts. It adds 1e-17 to a
    // mantissa of 0.1, more than half the spacing of doubles there, and so moves it to the next
    // double. The row for 10^17 + 1 shows the first gap at which the smaller operand is dropped.
    const IdleCurrency sixteen = Pow10Amount(16) + IdleCurrency(1);
    EXPECT_EQ(sixteen.Exp, 17);
    EXPECT_GT(sixteen.Value, 0.1) << "a gap of 16 is still added";
}

// A step adds or takes 1 from the mantissa and leaves the exponent alone, so ++ on (0.5, 3) turns
// 500 into 1500, not 501. The results are not normalised either: 1.5 stays above the normal range.
TEST(IdleCurrencyTest, UnaryAndStepOperatorsTouchOnlyTheMantissa) {
    IdleCurrency a(0.5, 3);
    ExpectFields(-a, -0.5, 3);
    ExpectFields(+a, 0.5, 3);
    ExpectFields(a++, 0.5, 3);
    ExpectFields(a, 1.5, 3);
    ExpectFields(--a, 0.5, 3);
    ExpectFields(++a, 1.5, 3);
    a.Negate();
    ExpectFields(a, -1.5, 3);
    ExpectFields(IdleCurrency::Abs(a), 1.5, 3);
    // ToAbs returns the absolute amount and leaves the object negative, as the Sign check after it
    // relies on.
    ExpectFields(a.ToAbs(), 1.5, 3);
    EXPECT_EQ(a.Sign(), -1);
    EXPECT_EQ(IdleCurrency().Sign(), 0);
    EXPECT_EQ(IdleCurrency(0.5, -9).Sign(), 1);

    IdleCurrency raw(2000.0, 0);
    raw.Simplify();
    ExpectFields(raw, 0.2, 4);
    // Simplify also works upwards: 0.005 with exponent 2 goes through (0.05, 1) to (0.5, 0).
    IdleCurrency tiny(0.005, 2);
    tiny.Simplify();
    ExpectFields(tiny, 0.5, 0);
    // A negative amount is not scaled but set to zero, and its exponent is cleared along with the
    // mantissa.
    IdleCurrency negative(-5.0, 9);
    negative.Simplify();
    ExpectFields(negative, 0, 0);
}

TEST(IdleCurrencyTest, DivisionByAZeroMantissaRaises) {
    EXPECT_THROW(IdleCurrency(5) / IdleCurrency(), IdleDivideByZeroError);
    // The mantissa alone decides, so a zero that carries an exponent raises just as the plain zero
    // does.
    EXPECT_THROW(IdleCurrency(5) / IdleCurrency(0.0, 7), IdleDivideByZeroError);
    EXPECT_THROW(IdleCurrency(5) / 0, IdleDivideByZeroError);
}

// The display form has an exponent of 0 or a multiple of three. For (0.15, 485) the mantissa grows
// to 150 at exponent 482; the remainder 2 moves into it, giving 15000 at 480, and a mantissa of
// 1000 or more gives three places back: (15, 483). A negative mantissa never reaches 100, so
// (-0.5, 7) walks down to exponent 3 and stays (-5000, 3).
TEST(IdleCurrencyTest, FormatGivesTheDisplayForm) {
    const struct {
        IdleCurrency in;
        double value;
        std::int32_t exp;
    } cases[] = {
        {{0.5, 3}, 500, 0},
        {{0.1, 4}, 1, 3},
        {{0.5, 6}, 500, 3},
        {{0.5, 7}, 5, 6},
        {{0.123456, 7}, 1.23456, 6},
        {{2000, 0}, 2, 3},
        {{0, 0}, 0, 0},
        {{-0.5, 7}, -5000, 3},
        {{0.05, 0}, 0.05, 0},
        {{5, -1}, 0.5, 0},
        {{0.15, 485}, 15, 483},
        // Hand-edited saves at the top of the exponent range keep an exponent of display form.
        {{1e306, 2147483647}, 1e307, 2147483646},
        {{1e306, 2147483646}, 1e306, 2147483646},
        {{0.5, 2147483647}, 5, 2147483646},
    };
    for (const auto& c : cases) {
        ExpectFields(IdleCurrency::Format(c.in), c.value, c.exp);
        // The member form rewrites the object and returns the same fields, whereas the static form
        // above works on a const argument.
        IdleCurrency copy = c.in;
        const IdleCurrency returned = copy.Format();
        EXPECT_TRUE(returned.Equals(copy));
        EXPECT_EQ(copy.Exp, c.exp);
    }
}

TEST(IdleCurrencyTest, CompareIsNumericalAndEqualsIsFieldwise) {
    // Rows pair equal amounts in different shapes as well as normal forms. In the row (0.5, 5)
    // against (5000, 1) both are 50000 and both display as (50, 3), so they compare equal although
    // neither field matches.
    const struct {
        IdleCurrency left;
        IdleCurrency right;
        int expected;
    } cases[] = {
        {{0.5, 3}, {500, 0}, 0},
        {IdleCurrency(-5000), IdleCurrency(-5), -1},
        {IdleCurrency(-5), IdleCurrency(-5000), 1},
        {{-0.5, 7}, IdleCurrency(-5), -1},
        {IdleCurrency(0), IdleCurrency(-1), 1},
        {IdleCurrency(-1), IdleCurrency(0), -1},
        {IdleCurrency(0), IdleCurrency(0.0, 7), 0},
        {IdleCurrency(1234), IdleCurrency(1235), -1},
        {Pow10Amount(400), Pow10Amount(399), 1},
        {IdleCurrency(0.05), IdleCurrency(0.5), -1},
        // Normal forms order by sign, exponent and mantissa, however far out the exponent.
        {{0.9999999999999999, 5}, {0.1, 6}, -1},
        {{-0.5, 400}, {-0.5, 399}, -1},
        {{0.5, -400}, {0.5, -401}, 1},
        {{-0.1, 21}, IdleCurrency(5), -1},
        {{0.0, 7}, {-0.5, -3}, 1},
        {{0.25, 9}, {0.25, 9}, 0},
        {{-0.25, 9}, {-0.5, 9}, 1},
        // A normal form against another shape meets it in display form.
        {{0.5, 5}, {5000, 1}, 0},
        {{0.5, 4}, {5001, 0}, -1},
    };
    // The comparison operators must follow Compare, not Equals: (0.5, 3) == (500, 0) is true,
    // while Equals on the same pair is false.
    for (const auto& c : cases) {
        EXPECT_EQ(IdleCurrency::Compare(c.left, c.right), c.expected)
            << c.left.Value << "e" << c.left.Exp << " vs " << c.right.Value << "e" << c.right.Exp;
        EXPECT_EQ(c.left.CompareTo(c.right), c.expected);
        EXPECT_EQ(c.left == c.right, c.expected == 0);
        EXPECT_EQ(c.left != c.right, c.expected != 0);
        EXPECT_EQ(c.left < c.right, c.expected < 0);
        EXPECT_EQ(c.left > c.right, c.expected > 0);
        EXPECT_EQ(c.left <= c.right, c.expected <= 0);
        EXPECT_EQ(c.left >= c.right, c.expected >= 0);
    }
    EXPECT_FALSE(IdleCurrency(0.5, 3).Equals(IdleCurrency(500, 0)));
    EXPECT_TRUE(IdleCurrency(0.5, 3).Equals(IdleCurrency(0.5, 3)));
    EXPECT_TRUE(IdleCurrency(0.5, 3).Equals(IdleOperand{IdleCurrency(0.5, 3)}));
    // As an amount the int 500 would be exactly (0.5, 3), so this shows that Equals does not
    // convert a dynamic operand, unlike Compare.
    EXPECT_FALSE(IdleCurrency(0.5, 3).Equals(IdleOperand{500}));
}

// The bits of 0.5 are 0x3FE0000000000000: the low half is zero, the high half 0x3FE00000, and the
// exponent 3 makes it 0x3FE00003. Shapes of one amount can hash differently, so this hash goes
// with Equals and not with the == operator.
TEST(IdleCurrencyTest, HashMixesBothHalvesOfTheMantissaWithTheExponent) {
    const IdleCurrency c(0.5, 3);
    const auto bits = std::bit_cast<std::uint64_t>(0.5);
    const auto expected = static_cast<std::int32_t>(
        (static_cast<std::uint32_t>(bits) ^ static_cast<std::uint32_t>(bits >> 32)) ^ 3u);
    EXPECT_EQ(c.GetHashCode(), expected);
    // The two zeros are equal as doubles but differ in the sign bit, which the hash takes in.
    EXPECT_NE(IdleCurrency(0.0, 0).GetHashCode(), IdleCurrency(-0.0, 0).GetHashCode());
}

TEST(IdleCurrencyTest, DynamicCompareConvertsKnownTypesAndRejectsOthers) {
    const IdleCurrency thousand(1000);
    EXPECT_EQ(IdleCurrency::Compare(thousand, IdleOperand{IdleCurrency(0.1, 4)}), 0);
    EXPECT_EQ(IdleCurrency::Compare(thousand, IdleOperand{1000}), 0);
    EXPECT_EQ(IdleCurrency::Compare(thousand, IdleOperand{std::int64_t{999}}), 1);
    EXPECT_EQ(IdleCurrency::Compare(thousand, IdleOperand{1000.5}), -1);
    EXPECT_EQ(IdleCurrency::Compare(thousand, IdleOperand{2000.0f}), -1);
    EXPECT_EQ(IdleCurrency::Compare(thousand, IdleOperand{true}), 1);
    EXPECT_EQ(IdleCurrency::Compare(thousand, IdleOperand{std::uint8_t{200}}), 1);
    // A character counts by its code value, so char16_t{1000} equals a thousand.
    EXPECT_EQ(IdleCurrency::Compare(thousand, IdleOperand{char16_t{1000}}), 0);
    EXPECT_EQ(IdleCurrency::Compare(thousand, IdleOperand{std::int8_t{-1}}), 1);
    EXPECT_EQ(IdleCurrency::Compare(thousand, IdleOperand{std::uint64_t{1} << 40}), -1);
    EXPECT_EQ(
        IdleCurrency::Compare(thousand, IdleOperand{MyCurrency::Decimal::Parse("999.99").value()}),
        1);
    // An empty operand is an error, not a smallest value that sorts before every amount.
    EXPECT_THROW(IdleCurrency::Compare(thousand, IdleOperand{}), IdleArgumentError);
    EXPECT_THROW(IdleCurrency::Compare(thousand, IdleOperand{UnsupportedOperand{"string"}}),
                 IdleArgumentError);
}

TEST(IdleCurrencyTest, ConversionsOutTestTheRangeAndTruncate) {
    EXPECT_EQ(static_cast<std::uint8_t>(IdleCurrency(255)), 255);
    // 10^400 is infinity in a double, and zero times infinity is NaN, so a zero mantissa has to be
    // answered before any power of ten is applied.
    EXPECT_EQ(static_cast<std::uint8_t>(IdleCurrency(-0.0, 400)), 0) << "zero mantissa shortcut";
    EXPECT_THROW(static_cast<std::uint8_t>(IdleCurrency(256)), IdleOverflowError);
    EXPECT_THROW(static_cast<std::uint8_t>(IdleCurrency(-1)), IdleOverflowError);
    EXPECT_EQ(static_cast<char16_t>(IdleCurrency(65535)), 65535);
    EXPECT_EQ(static_cast<std::int16_t>(IdleCurrency(-32768)), -32768);
    EXPECT_THROW(static_cast<std::int16_t>(IdleCurrency(32768)), IdleOverflowError);
    EXPECT_THROW(static_cast<std::uint16_t>(IdleCurrency(65536)), IdleOverflowError);
    // Fractions are cut towards zero on both sides: 12.9 gives 12 and -12.9 gives -12, not -13.
    EXPECT_EQ(static_cast<std::int32_t>(IdleCurrency(12.9)), 12);
    EXPECT_EQ(static_cast<std::int32_t>(IdleCurrency(-12.9)), -12);
    EXPECT_THROW(static_cast<std::int32_t>(IdleCurrency(2147483648.0)), IdleOverflowError);
    EXPECT_EQ(static_cast<std::uint32_t>(IdleCurrency(4294967295.0)), 4294967295u);
    // This double is 2^63, one more than the largest int64, which has no double of its own. It
    // must still be accepted and give the maximum; the unsigned check with 2^64 below does the
    // same.
    EXPECT_EQ(static_cast<std::int64_t>(IdleCurrency(9.223372036854776e18)),
              std::numeric_limits<std::int64_t>::max());
    EXPECT_THROW(static_cast<std::int64_t>(IdleCurrency(1e19)), IdleOverflowError);
    EXPECT_EQ(static_cast<std::uint64_t>(IdleCurrency(1.8446744073709552e19)),
              std::numeric_limits<std::uint64_t>::max());
    EXPECT_THROW(static_cast<std::uint64_t>(IdleCurrency(0.0, 400)), IdleOverflowError)
        << "ulong has no zero shortcut";
    EXPECT_THROW(static_cast<std::int32_t>(IdleCurrency(std::nan(""), 0)), IdleOverflowError);
    EXPECT_TRUE(static_cast<bool>(IdleCurrency(-0.1, 0)));
    EXPECT_FALSE(static_cast<bool>(IdleCurrency(0.0, 9)));

    // The exponent alone triggers the cap: 0.5 x 10^308 would fit in a double, yet exponent 308
    // already gives the maximum. The cast to double below throws at that same exponent and still
    // works at 307.
    EXPECT_EQ(IdleCurrency(0.5, 308).RealValue(), std::numeric_limits<double>::max());
    EXPECT_EQ(IdleCurrency(-0.5, 308).RealValue(), std::numeric_limits<double>::max());
    EXPECT_DOUBLE_EQ(IdleCurrency(0.5, 3).RealValue(), 500.0);
    EXPECT_THROW(static_cast<double>(IdleCurrency(0.5, 308)), IdleOverflowError);
    EXPECT_DOUBLE_EQ(static_cast<double>(IdleCurrency(0.5, 307)), 5e306);
    // Again the exponent decides: 0.1 x 10^38 is 1e37, well inside the float range, but 38 throws
    // and 37 passes. GetFloat, further down, does not throw and returns infinity.
    EXPECT_THROW(static_cast<float>(IdleCurrency(0.1, 38)), IdleOverflowError);
    EXPECT_FLOAT_EQ(static_cast<float>(IdleCurrency(0.1, 37)), 1e36f);
    EXPECT_TRUE(std::isinf(IdleCurrency(0.5, 60).GetFloat()));
    EXPECT_FLOAT_EQ(IdleCurrency(0.25, 2).GetFloat(), 25.0f);
}

struct TextCase {
    IdleCurrency amount;
    const char* expected;
};

TEST(IdleCurrencyTest, ShortStringPicksTheSuffixBeforeRounding) {
    // 999999 displays as (999.999, 3), takes K and only then rounds, hence 1000K and not 1M.
    // Letter pairs begin with aa at 10^15 and advance every three places, so az is 10^90, ba 10^93
    // and fz 10^480; from 10^483 the exponent is written out. With this picture 0.002 rounds to
    // nothing and gives an empty text, while 0.0005 gives 0.
    const TextCase cases[] = {
        {IdleCurrency(2000), "2K"},
        {IdleCurrency(1234), "1.23K"},
        {IdleCurrency(999999), "1000K"},
        {IdleCurrency(1000000), "1M"},
        {IdleCurrency(5e9), "5B"},
        {IdleCurrency(7e12), "7T"},
        {IdleCurrency(5e15), "5aa"},
        {Pow10Amount(18), "1ab"},
        {Pow10Amount(90), "1az"},
        {IdleCurrency(0.5, 94), "5ba"},
        {IdleCurrency(0.15, 483), "150fz"},
        {IdleCurrency(0.15, 485), "15+e483"},
        {IdleCurrency(0, 0), "0"},
        {IdleCurrency(0.0005), "0"},
        {IdleCurrency(-5), "0"},
        {IdleCurrency(0.002), ""},
        {IdleCurrency(0.5), ".5"},
        {IdleCurrency(-0.5, 7), "-5000K"},
    };
    for (const auto& c : cases) {
        // ToShortString changes the object it is called on, so it gets a copy and the failure
        // message can still show the original fields.
        IdleCurrency amount = c.amount;
        EXPECT_EQ(amount.ToShortString("#.##"), c.expected)
            << c.amount.Value << "e" << c.amount.Exp;
    }
}

// Asking for a text rewrites the amount in display form. 2000 starts as (0.2, 4), is (2, 3) after
// the call and then saves as "2,3": the same amount, but another save text.
TEST(IdleCurrencyTest, TextOperationsLeaveTheDisplayFormBehind) {
    IdleCurrency amount(2000);
    EXPECT_EQ(amount.ToShortString("#.##"), "2K");
    ExpectFields(amount, 2, 3);
    EXPECT_EQ(amount.GetStringForSave(), "2,3");

    IdleCurrency half(0.5);
    EXPECT_EQ(half.ToShortString("0.##"), "0.5");
    EXPECT_EQ(half.ToShortStringRound(true), "1");
    EXPECT_EQ(half.ToShortStringRound(false), ".5");
    IdleCurrency big(1234567);
    EXPECT_EQ(big.ToShortStringRound(true), "1.23M") << "whole numbers only below a thousand";
    IdleCurrency smallRound(12.5);
    EXPECT_EQ(smallRound.ToShortStringRound(true), "13");

    IdleCurrency suffix(5e15);
    // The suffix comes back without the number, and this call leaves the display form behind too,
    // here (5, 15).
    EXPECT_EQ(suffix.GetShortStringSuffix("ignored"), "aa");
    ExpectFields(suffix, 5, 15);
    IdleCurrency none(0.0005);
    EXPECT_EQ(none.GetShortStringSuffix("#.##"), "");
}

TEST(IdleCurrencyTest, LongAndExponentForms) {
    // (0.5, 242) is 50 x 10^240, the last power with a name; three places further the text falls
    // back to the exponent form.
    const TextCase longCases[] = {
        {IdleCurrency(1.5e6), "1.5 Million"},  {IdleCurrency(2000), "2 Thousand"},
        {IdleCurrency(3e9), "3 Billion"},      {IdleCurrency(4e12), "4 Trillion"},
        {IdleCurrency(5e15), "5 Quadrillion"}, {IdleCurrency(0.5, 242), "50 Novemseptuagintillion"},
        {IdleCurrency(0.5, 245), "50+e243"},   {IdleCurrency(512), "512"},
        {IdleCurrency(0.0001), "0"},
    };
    for (const auto& c : longCases) {
        IdleCurrency amount = c.amount;
        EXPECT_EQ(amount.ToLongString(), c.expected);
    }
    // A display exponent of 0 is left out, so 512 prints as a plain number.
    const TextCase exponentCases[] = {
        {IdleCurrency(1.5e6), "1.5+e6"},
        {IdleCurrency(512), "512"},
        {IdleCurrency(0.15, 485), "15+e483"},
        {IdleCurrency(0), "0"},
    };
    for (const auto& c : exponentCases) {
        IdleCurrency amount = c.amount;
        EXPECT_EQ(amount.ToExponentForm(), c.expected);
    }
}

TEST(IdleCurrencyTest, SaveStringWritesAndReadsBothFields) {
    EXPECT_EQ(IdleCurrency(0.2, 4).GetStringForSave(), "0.2,4");
    // The fields are written as they stand; saving does not normalise, so (2000, 0) is not turned
    // into "0.2,4".
    EXPECT_EQ(IdleCurrency(2000, 0).GetStringForSave(), "2000,0");
    EXPECT_EQ(IdleCurrency(0.00001, -3).GetStringForSave(), "1E-05,-3");
    EXPECT_EQ(IdleCurrency(1e15, 0).GetStringForSave(), "1E+15,0");
    EXPECT_EQ(IdleCurrency(1.0 / 3, 7).GetStringForSave(), "0.333333333333333,7");
    EXPECT_EQ(IdleCurrency(0.1 + 0.2, 2).GetStringForSave(), "0.3,2") << "15 digits, not 17";
    EXPECT_EQ(IdleCurrency(-123456.78901234567, -5).GetStringForSave(), "-123456.789012346,-5");
    // Rounded to fifteen digits, the largest double becomes 1.79769313486232E+308, which lies
    // beyond the double range. Without special care such a save would read back as infinity or not
    // at all.
    for (const double top :
         {std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()}) {
        IdleCurrency loaded;
        loaded.SetValueFromString(IdleCurrency(top, 2147483646).GetStringForSave());
        EXPECT_EQ(loaded.Value, top) << "the largest double saves as text that reads back";
    }

    // Text without a comma sets the exponent to 0, anything after a second comma is ignored, and
    // blanks around either number are allowed.
    const struct {
        const char* text;
        double value;
        std::int32_t exp;
    } reads[] = {
        {"5", 5, 0},
        {"0.5,3,9", 0.5, 3},
        {"0.2,4", 0.2, 4},
        {"1E-05,-3", 0.00001, -3},
        {" 2.5 , 7 ", 2.5, 7},
        {"-0.75,+2", -0.75, 2},
        {".5,1", 0.5, 1},
        {"0.30000000000000004,2", 0.30000000000000004, 2},  // 17 digits, as older saves wrote
    };
    for (const auto& r : reads) {
        // Both fields start at 9, a value no row expects, so a field the reader failed to set
        // would show.
        IdleCurrency c(9.0, 9);
        c.SetValueFromString(r.text);
        ExpectFields(c, r.value, r.exp, r.text);
    }
    IdleCurrency edited;
    // 2147483647 is one above a multiple of three. That one place moves into the mantissa, 1e306
    // to 1e307, and the exponent goes down to 2147483646; rounding it up would leave the int
    // range.
    edited.SetValueFromString("1E+306,2147483647");
    edited.ToShortString("#.##");
    EXPECT_EQ(edited.Exp, 2147483646) << "a display exponent is a multiple of 3";
}

TEST(IdleCurrencyTest, BufferFormsWriteTheTextsOfTheStringForms) {
    // The set reaches the extremes on purpose: the longest mantissas of either sign, both ends of
    // the exponent range, infinity and NaN. The texts they produce must fit the two buffer size
    // constants.
    const IdleCurrency amounts[] = {
        IdleCurrency(0.2, 4),
        IdleCurrency(2000, 0),
        IdleCurrency(0.00001, -3),
        IdleCurrency(1e15, 0),
        IdleCurrency(-0.5, 7),
        IdleCurrency(0.15, 485),
        IdleCurrency(0.002),
        IdleCurrency(1e300, 0),
        IdleCurrency(-1e300, 0),
        IdleCurrency(0.5, 2147483646),
        IdleCurrency(std::numeric_limits<double>::max(), 2147483647),
        IdleCurrency(-std::numeric_limits<double>::max(), INT32_MIN),
        IdleCurrency(std::numeric_limits<double>::infinity(), 4),
        IdleCurrency(std::numeric_limits<double>::quiet_NaN(), 9),
    };
    for (const IdleCurrency& a : amounts) {
        std::array<char, IdleCurrency::kSaveTextMax> save;
        // The returned length is used to read the array back, so kSaveTextMax must cover every
        // text; a longer one would make the string read past the end.
        const std::size_t n = a.WriteStringForSave(save);
        EXPECT_EQ(std::string(save.data(), n), a.GetStringForSave());
        for (const char* picture : {"#.##", "0.##", "#0"}) {
            IdleCurrency byString = a;
            IdleCurrency byBuffer = a;
            const std::string expected = byString.ToShortString(picture);
            std::array<char, IdleCurrency::kShortTextMax> text;
            const std::size_t length = byBuffer.WriteShortString(picture, text);
            EXPECT_EQ(std::string(text.data(), length), expected) << a.Value << "e" << a.Exp;
            EXPECT_TRUE(byBuffer.Equals(byString)) << "both leave the display form behind";

            // A short buffer holds the start of the text and learns the whole length.
            std::array<char, 4> small{'x', 'x', 'x', 'x'};
            IdleCurrency again = a;
            EXPECT_EQ(again.WriteShortString(picture, small), expected.size());
            const std::size_t kept = std::min(expected.size(), small.size());
            EXPECT_EQ(std::string(small.data(), kept), expected.substr(0, kept));
        }
    }
    // 1e300 displays as 1e297 with exponent 3, hence a 1, 297 zeros and K. The double nearest
    // 1e297 is not exactly that number, so digits beyond its precision must come out as zeros.
    IdleCurrency huge(1e300, 0);
    EXPECT_EQ(huge.ToShortString("#.##"), std::string("1") + std::string(297, '0') + "K")
        << "huge mantissas are written in full";
}

TEST(IdleCurrencyTest, UnparseableSaveStringsRaiseFormatErrors) {
    // The usual C parsing functions take "inf" and "0x10" as numbers; the save reader must refuse
    // both, along with trailing letters and a doubled sign.
    for (const char* bad : {"", "abc", "1.5x,2", ",3", "inf,0", "0x10,1", "--1,0"}) {
        IdleCurrency c(0.5, 1);
        EXPECT_THROW(c.SetValueFromString(bad), IdleFormatError) << bad;
    }
    // A comma promises an exponent: "0.25," fails although "0.25" without the comma would be read
    // with exponent 0. A fraction or a number too large for 32 bits fails as well.
    for (const char* badExponent :
         {"0.25,", "0.25,x", "0.25,1.5", "0.25,99999999999", "0.25,+-1"}) {
        IdleCurrency c(0.5, 1);
        EXPECT_THROW(c.SetValueFromString(badExponent), IdleFormatError) << badExponent;
        EXPECT_EQ(c.Value, 0.25) << "the mantissa is stored before the exponent is read";
    }
}

// Random operands in normal form over a wide exponent range, from a fixed seed.
class IdleCurrencyProperties : public ::testing::Test {
protected:
    // Members of a braced list are evaluated left to right, so the mantissa is drawn before the
    // exponent with every compiler. As function arguments the two draws could swap and change the
    // sequence.
    IdleCurrency Normal() {
        return {std::uniform_real_distribution<double>(0.1, 1.0)(rng_),
                std::uniform_int_distribution<int>(-40, 40)(rng_)};
    }
    // The test framework builds a new fixture for each test, so each one starts from this seed
    // whatever ran before it.
    std::mt19937_64 rng_{20261223};
};

// Zero counts as normal only with exponent 0, and negative mantissas do not count at all.
bool IsNormal(const IdleCurrency& c) {
    return (c.Value == 0.0 && c.Exp == 0) || (c.Value >= 0.1 && c.Value < 1.0);
}

TEST_F(IdleCurrencyProperties, ArithmeticResultsAreNormal) {
    for (int i = 0; i < 20000; ++i) {
        const IdleCurrency a = Normal();
        const IdleCurrency b = Normal();
        // Scalars at or above 1 turn into normal form; negative ones would stay scalars.
        const float f = std::uniform_real_distribution<float>(0.1f, 5000.0f)(rng_);
        // n can be 0, which is why it is added and multiplied below but never used as a divisor; f
        // is at least 0.1 and can be.
        const int n = std::uniform_int_distribution<int>(0, 100000)(rng_);
        for (const IdleCurrency& r : {a + b, a * b, a / b, a * f, a + n, n * a, a / f, f + a}) {
            ASSERT_TRUE(IsNormal(r)) << r.Value << "e" << r.Exp;
        }
        // A difference is normal too unless the subtrahend is more than 16 places above.
        if (b.Exp - a.Exp <= 16) {
            // Within that gap a negative difference becomes (0, 0), which is normal. Beyond it the
            // result is the negated subtrahend, as in 5 - 10^20.
            ASSERT_TRUE(IsNormal(a - b));
        }
    }
}

TEST_F(IdleCurrencyProperties, ScalarsFromOneUpScaleIntoNormalForm) {
    std::uniform_real_distribution<double> power(0.0, 300.0);
    for (int i = 0; i < 20000; ++i) {
        // The first thirty inputs are the powers 10^0 to 10^29, where a rounding slip would leave
        // the mantissa at 1.0 or just under 0.1. The rest spread evenly over the exponents and
        // stop at 300, so RealValue below does not reach its cap at exponent 308.
        const double d = i < 30 ? std::pow(10.0, i) : std::pow(10.0, power(rng_));
        const IdleCurrency c(d);
        ASSERT_TRUE(c.Value >= 0.1 && c.Value < 1.0) << d;
        ASSERT_NEAR(c.RealValue() / d, 1.0, 1e-14) << d;
    }
}

// A finite double's exact value, digits x 10^low. printf writes every digit of a double
// exactly, so distances between such values are exact too.
struct ExactDecimal {
    std::string digits;  // most significant first
    int low = 0;
};

// Needs a finite v and drops its sign. The 801 printed digits are more than any double has. For
// 0.5 they are a 5 and 800 zeros with printed exponent -1, so low is -1 - 801 + 1 = -801. The last
// argument carries an amount's own exponent: for (0.5, 3) low becomes -798.
ExactDecimal Exact(double v, int timesPowerOfTen = 0) {
    std::array<char, 1200> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.800e", std::fabs(v));
    const std::string text(buffer.data());
    const std::size_t e = text.find('e');
    // Takes the first digit, skips the decimal point at index 1 and stops before the 'e'.
    const std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
    const int exponent = std::stoi(text.substr(e + 1));
    return {digits, exponent - static_cast<int>(digits.size()) + 1 + timesPowerOfTen};
}

// A non-negative integer, least significant decimal digit first, no leading zeros.
using Digits = std::vector<int>;

// Rewrites x as a count of units of 10^low: "25" with low 1, aligned to 0, becomes {0, 5, 2},
// which is 250. The given low must not exceed x.low, or the unsigned size wraps to a huge number.
// Zero comes out as an empty vector.
Digits Aligned(const ExactDecimal& x, int low) {
    Digits out(static_cast<std::size_t>(x.low - low), 0);
    for (auto it = x.digits.rbegin(); it != x.digits.rend(); ++it) out.push_back(*it - '0');
    while (!out.empty() && out.back() == 0) out.pop_back();
    return out;
}

int CompareDigits(const Digits& a, const Digits& b) {
    // A longer number is larger only because neither has leading zeros, which Aligned and Distance
    // both strip.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

// Schoolbook subtraction on copies, larger minus smaller, so no borrow is left at the end. For 502
// and 47 the digits come out as 5, 5, 4 from the lowest up, which is 455.
Digits Distance(Digits a, Digits b) {
    if (CompareDigits(a, b) < 0) std::swap(a, b);
    int borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        int d = a[i] - borrow - (i < b.size() ? b[i] : 0);
        borrow = d < 0 ? 1 : 0;
        a[i] = d + 10 * borrow;
    }
    while (!a.empty() && a.back() == 0) a.pop_back();
    return a;
}

// -1, 0 or 1 as `candidate` lies closer to `target` than `reference`, as close or farther.
int CompareCloseness(const ExactDecimal& candidate, const ExactDecimal& reference,
                     const ExactDecimal& target) {
    // The lowest of the three powers becomes the common unit, so no number loses digits and
    // Aligned never gets a low above its operand's.
    const int low = std::min({candidate.low, reference.low, target.low});
    const Digits t = Aligned(target, low);
    return CompareDigits(Distance(Aligned(candidate, low), t),
                         Distance(Aligned(reference, low), t));
}

// The scalar rule written as a loop, one division by ten per digit.
IdleCurrency DividedByTenPerDigit(double v) {
    // 2000 goes through 200, 20 and 2 to 0.2, four divisions, giving (0.2, 4). Every division may
    // round, so errors can add up over many digits. The input must be finite, since infinity would
    // never leave the loop.
    std::int32_t e = 0;
    while (v >= 1.0) {
        v /= 10.0;
        ++e;
    }
    return {v, e};
}

TEST_F(IdleCurrencyProperties, ConstructionFromDoublesIsAtLeastAsCloseAsTheDigitLoop) {
    std::vector<double> inputs = {1.0,
                                  9.999999999999998,
                                  10.0,
                                  1e21,
                                  9.999999999999999e21,
                                  1e22,
                                  1e23,
                                  1.8446744073709552e19,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::denorm_min(),
                                  4.9406564584124654e-320,
                                  0.5};
    for (int k = 0; k <= 308; ++k) {
        // The double nearest each power of ten and its neighbours: the edges of every decade.
        const double p = std::pow(10.0, k);
        inputs.push_back(p);
        inputs.push_back(std::nextafter(p, 0.0));
        inputs.push_back(std::nextafter(p, HUGE_VAL));
    }
    for (int k = 0; k <= 1023; k += 7) inputs.push_back(std::ldexp(1.0, k));
    // These bit patterns cover the positive finite doubles, subnormals included. Drawing the
    // pattern and not the value spreads the inputs over all binary exponents, where a uniform real
    // draw would land almost entirely near the top.
    std::uniform_int_distribution<std::uint64_t> bits(1, 0x7FEFFFFFFFFFFFFFull);
    for (int i = 0; i < 3000; ++i) inputs.push_back(std::bit_cast<double>(bits(rng_)));

    for (const double d : inputs) {
        const IdleCurrency c(d);
        if (d < 1.0) {
            ASSERT_TRUE(c.Equals(IdleCurrency(d, 0))) << d;  // below one the scalar is kept
            continue;
        }
        ASSERT_TRUE(c.Value >= 0.1 && c.Value < 1.0) << d;
        const IdleCurrency loop = DividedByTenPerDigit(d);
        // Identical fields need no distance check, which saves the arithmetic on hundreds of
        // digits.
        if (c.Equals(loop)) continue;
        // The constructor's result may differ from the loop's, but only if it is as close to d or
        // closer; a tie passes.
        ASSERT_LE(CompareCloseness(Exact(c.Value, c.Exp), Exact(loop.Value, loop.Exp), Exact(d)), 0)
            << std::hexfloat << d << ": " << c.Value << "e" << c.Exp << " is farther than "
            << loop.Value << "e" << loop.Exp;
    }
}

TEST_F(IdleCurrencyProperties, CompareAgreesWithRealValue) {
    for (int i = 0; i < 20000; ++i) {
        IdleCurrency a = Normal();
        // Random pairs would practically never be equal, so every fifth one is a copy. It is taken
        // before the sign changes, so it can end up as an equal pair or as an exact opposite.
        IdleCurrency b = i % 5 == 0 ? IdleCurrency(a.Value, a.Exp) : Normal();
        if (i % 3 == 0) a.Negate();
        if (i % 7 == 0) b.Negate();
        const double ra = a.RealValue();
        const double rb = b.RealValue();
        const int expected = ra < rb ? -1 : (ra > rb ? 1 : 0);
        ASSERT_EQ(IdleCurrency::Compare(a, b), expected)
            << a.Value << "e" << a.Exp << " vs " << b.Value << "e" << b.Exp;
    }
}

// The display form step by step, loops and all, to hold the shortcuts of Format to it.
IdleCurrency ReferenceFormat(double v, std::int64_t e) {
    double m = 0.0;
    // Small mantissas at low exponents, and all negative ones there, are simply multiplied out:
    // (0.5, 3) gives 500 with exponent 0.
    if (v < 1 && e <= 3) {
        m = std::pow(10.0, static_cast<double>(e)) * v;
    } else {
        // (0.5, 6) goes through 5 and 50 to (500, 3) and stops. A negative mantissa never reaches
        // 100, so it stops only when the exponent does, at 3.
        while (v < 100 && e > 3) {
            v *= 10;
            --e;
        }
        if (e <= 2) {
            m = v * std::pow(10.0, static_cast<double>(e));
        } else {
            // The exponent is at least 3 here, so the remainder is never negative and taking it
            // off cannot bring the exponent below 3.
            const std::int64_t r = e % 3;
            if (r != 0) {
                v *= std::pow(10.0, static_cast<double>(r));
                e -= r;
            }
            // The remainder can push the mantissa past a thousand: 150 with two more places is
            // 15000, which becomes 15 with the exponent three higher.
            if (v >= 1000) return {v / 1000, static_cast<std::int32_t>(e + 3)};
            return {v, static_cast<std::int32_t>(e)};
        }
    }
    // Amounts multiplied out in full can still reach a thousand: (2000, 0) ends as (2, 3).
    if (m >= 1000) return {m / 1000, 3};
    return {m, 0};
}

TEST_F(IdleCurrencyProperties, FormatFollowsTheDisplayFormSteps) {
    std::uniform_real_distribution<double> scalar(-5000.0, 5000.0);
    for (int i = 0; i < 20000; ++i) {
        IdleCurrency a = Normal();
        // Mixes in negative mantissas and ones above 1; the next line raises other exponents to
        // between 210 and 290, where the reference takes hundreds of steps.
        if (i % 4 == 1) a = IdleCurrency(scalar(rng_), a.Exp);
        if (i % 4 == 2) a.Exp += 250;
        const IdleCurrency expected = ReferenceFormat(a.Value, a.Exp);
        ASSERT_TRUE(IdleCurrency::Format(a).Equals(expected)) << a.Value << "e" << a.Exp;
    }
}

TEST_F(IdleCurrencyProperties, SavingALoadedSaveGivesTheSameText) {
    std::uniform_int_distribution<std::uint64_t> bits;
    for (int i = 0; i < 20000; ++i) {
        // Starts from any bit pattern, so huge and subnormal mantissas are saved too. Half of the
        // rounds then use a normal mantissa, the kind that plain arithmetic leaves behind.
        double value = std::bit_cast<double>(bits(rng_));
        if (!std::isfinite(value)) continue;
        if (i % 2 == 0) value = Normal().Value;
        const IdleCurrency original(
            value, std::uniform_int_distribution<std::int32_t>(INT32_MIN, INT32_MAX)(rng_));
        const std::string saved = original.GetStringForSave();
        IdleCurrency loaded;
        loaded.SetValueFromString(saved);
        // The first save may cut digits off, but saving what was loaded must not change the text
        // again, or a save would drift with each round.
        ASSERT_EQ(loaded.GetStringForSave(), saved);
        ASSERT_EQ(loaded.Exp, original.Exp) << saved;
        // Within half a unit of the fifteenth digit (subnormals keep fewer digits).
        if (std::fabs(value) >= std::numeric_limits<double>::min()) {
            // The bound is tightest for leading digits near 1.0: the fifteenth digit is then worth
            // 1e-14 of the value, and half of that is 5e-15.
            ASSERT_LE(std::fabs(loaded.Value - value), std::fabs(value) * 5e-15) << saved;
        }
    }
}

}  // namespace
