/*
 * Checks the idle game's money: the short texts with unit letters, the scaling of an amount by a
 * named unit, and the Coin arithmetic on top of Decimal. Expected amounts are mostly written as
 * decimal text and parsed by D(), so no binary rounding enters them. The first tests pin single
 * values and the errors for overflow and wrong types. The last one runs the buffer-writing forms
 * against the string-returning forms, so it proves that the two agree, while the fixed tables
 * above it prove that the string forms are right.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "idle/numbers/Coin.h"
#include "idle/numbers/CurrencyConvertor.h"
#include "idle/numbers/IdleInvalidCastError.h"
#include "idle/numbers/IdleOverflowError.h"

namespace MyCurrency {
namespace {

// Text that does not parse becomes zero without a word, so a typo in a case shows up as a wrong
// result for 0.
Decimal D(const char* text) { return Decimal::Parse(text).value_or(Decimal()); }

// The unit is chosen before rounding, so 999999 gives "1000k" and not "1M". Within a unit, two
// decimals are kept below 100 and one from 100 on: 12345 gives "12.35k", 123456 gives "123.5k".
// Amounts below 10000, and negative ones of any size here, are written whole without a unit. SX is
// the last unit, so larger amounts just grow more digits.
TEST(CurrencyConvertorTest, FormatNumberCurrencyWalksTheThresholdTable) {
    const struct {
        const char* num;
        const char* expected;
    } cases[] = {
        {"9999", "9999"},
        {"10000", "10k"},
        {"12345", "12.35k"},
        {"99999", "100k"},
        {"100000", "100k"},
        {"123456", "123.5k"},
        {"999999", "1000k"},
        {"1000000", "1M"},
        {"1234567", "1.23M"},
        {"123456789", "123.5M"},
        {"1000", "1000"},
        {"5000", "5000"},
        {"12000", "12k"},
        {"1234567890", "1.23B"},
        {"123456789012", "123.5B"},
        {"1500000000000", "1.5T"},
        {"250000000000000", "250T"},
        {"1000000000000000", "1Q"},
        {"123456789012345678", "123.5Q"},
        {"1000000000000000000", "1QU"},
        {"555555555555555555555", "555.6QU"},
        {"1000000000000000000000", "1SX"},
        {"100000000000000000000000", "100SX"},
        {"10000000000000000000000000000", "10000000SX"},
        {"-12345", "-12345"},
        {"12.5", "13"},
        {"0.4", "0"},
        {"0", "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CurrencyConvertor::FormatNumberCurrency(D(c.num)), c.expected) << c.num;
    }
    EXPECT_EQ(CurrencyConvertor::ToCurrencyFormat(12000), "12k");
    // Five billion does not fit in 32 bits, so this case needs the 64-bit overload.
    EXPECT_EQ(CurrencyConvertor::ToCurrencyFormat(std::int64_t{5000000000}), "5B");
    EXPECT_EQ(CurrencyConvertor::ToCurrencyFormat(D("1234567")), "1.23M");
}

TEST(CurrencyConvertorTest, CurrencyFromScalesByTheUnitOrOverflows) {
    EXPECT_EQ(CurrencyConvertor::CurrencyFrom(CurrencyDigits::MILLION, 2.5f), Coin(2500000));
    EXPECT_EQ(CurrencyConvertor::CurrencyFrom(CurrencyDigits::ONE, 2.5f), Coin(2.5));
    EXPECT_EQ(CurrencyConvertor::CurrencyFrom(CurrencyDigits::TEN, 2.5f), Coin(25));
    EXPECT_EQ(CurrencyConvertor::CurrencyFrom(CurrencyDigits::THOUSAND, 3.0f), Coin(3000));
    EXPECT_EQ(CurrencyConvertor::CurrencyFrom(CurrencyDigits::OCTILLION, 1.0f).Value(),
              Decimal::PowerOfTen(27));
    // A unit outside the enum leaves the amount unscaled: 7 stays 7.
    EXPECT_EQ(CurrencyConvertor::CurrencyFrom(static_cast<CurrencyDigits>(99), 7.0f), Coin(7));
    // One octillion is 10^27 and fits, but a hundred of them make 10^29, above the 96-bit maximum
    // of about 7.9 * 10^28. The units from nonillion up are past it with an amount of 1.
    EXPECT_THROW(CurrencyConvertor::CurrencyFrom(CurrencyDigits::OCTILLION, 100.0f),
                 IdleOverflowError);
    for (const auto unit :
         {CurrencyDigits::NONILLION, CurrencyDigits::DECILLION, CurrencyDigits::UNDECILLION,
          CurrencyDigits::DUODECILLION, CurrencyDigits::VIGINTILLION}) {
        EXPECT_THROW(CurrencyConvertor::CurrencyFrom(unit, 1.0f), IdleOverflowError);
    }
}

TEST(CoinTest, MethodsChangeTheReceiverAndOperatorsDoNot) {
    // One coin runs through all the calls, so each expected value builds on the line before, and
    // an early failure carries on down. The float and double amounts, such as 0.25 and 0.5, are
    // exact in binary and add no error of their own.
    Coin coin(10);
    EXPECT_EQ(coin.Add(2.5), D("12.5"));
    EXPECT_EQ(coin.Value(), D("12.5"));
    EXPECT_EQ(coin.Add(0.25f), D("12.75"));
    EXPECT_EQ(coin.Add(std::int64_t{1}), D("13.75"));
    EXPECT_EQ(coin.Add(Coin(1)), D("14.75"));
    EXPECT_EQ(coin.Add(D("0.25")), D("15"));
    EXPECT_EQ(coin.Subtract(5), D("10"));
    EXPECT_EQ(coin.Subtract(0.5f), D("9.5"));
    EXPECT_EQ(coin.Subtract(0.5), D("9"));
    EXPECT_EQ(coin.Subtract(std::int64_t{4}), D("5"));
    EXPECT_EQ(coin.Subtract(Coin(1)), D("4"));
    EXPECT_EQ(coin.Subtract(D("1.5")), D("2.5"));
    EXPECT_EQ(coin.Multiplay(4), D("10"));
    EXPECT_EQ(coin.Multiplay(std::int64_t{3}), D("30"));
    EXPECT_EQ(coin.Multiplay(0.5f), D("15"));
    EXPECT_EQ(coin.Multiplay(D("0.1")), D("1.5"));
    EXPECT_EQ(coin.Multiplay(Coin(2)), D("3"));

    const Coin a(1.5);
    const Coin b(Decimal::Parse("2.50").value());
    const Coin sum = a + b;
    const Coin difference = b - a;
    // A sum keeps the longer scale of its operands: 1.5 + 2.50 gives "4.00", with both zeros. The
    // operands still print as they were made.
    EXPECT_EQ(sum.ToString(), "4.00");
    EXPECT_EQ(difference.ToString(), "1.00");
    EXPECT_EQ(a.ToString(), "1.5");
    EXPECT_EQ(b.ToString(), "2.50");
    EXPECT_THROW(Coin(Decimal::MaxValue()).Add(1), IdleOverflowError);
}

TEST(CoinTest, ComparesAndFormats) {
    const Coin a(Decimal::Parse("1.5").value());
    const Coin b(Decimal::Parse("1.50").value());
    EXPECT_TRUE(a.Equals(b));
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    EXPECT_TRUE(a <= b && a >= b);
    // The two differ only in scale. Since they are equal, their hashes have to be equal too, or a
    // hash table would hold them as two keys.
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_EQ(a.CompareTo(Coin(2)), -1);
    EXPECT_EQ(Coin(2).CompareTo(std::any(a)), 1);
    EXPECT_EQ(a.CompareTo(std::any(b)), 0);
    // The any must hold a Coin. A plain double of the same value is refused rather than converted,
    // and so is an empty any.
    EXPECT_THROW(a.CompareTo(std::any(1.5)), IdleInvalidCastError);
    EXPECT_THROW(a.CompareTo(std::any()), IdleInvalidCastError);

    // The amount is taken as a percentage already, so it is rounded and given its sign but not
    // multiplied by 100.
    EXPECT_EQ(Coin(12.345).ToPercentage(), "12.35%");
    EXPECT_EQ(Coin(50).ToPercentage(), "50%");
    EXPECT_EQ(Coin(12345).ToStringInCurrancy(), "12.35k");
}

// The buffer forms write exactly the string forms' texts, for coefficients of every length
// (both halves of the 96 bits), every scale and both signs, and never more than kTextMax.
TEST(CurrencyConvertorTest, BufferFormsWriteTheTextsOfTheStringForms) {
    // The fixed seed gives the same amounts on every run, so a failure can be repeated.
    std::mt19937_64 rng(280528);
    std::array<char, Decimal::kTextMax> buffer{};
    const auto text = [&](std::size_t n) {
        // The writers return the full length even when the text was cut. EXPECT goes on after a
        // failure, so the min below keeps the copy inside the buffer.
        EXPECT_LE(n, buffer.size());
        return std::string(buffer.data(), std::min(n, buffer.size()));
    };
    // Picked by hand for the edges: zero, both extremes, a negative zero at scale 28, amounts that
    // sit on a rounding step, and the smallest positive amount.
    std::vector<Decimal> amounts = {
        Decimal(),
        Decimal::MaxValue(),
        -Decimal::MaxValue(),
        Decimal::FromParts(0, 0, true, 28),
        D("0.005"),
        D("-0.005"),
        D("9999.995"),
        D("99999.5"),
        D("0.0000000000000000000000000001"),
        D("7922816251426433759354395033.5"),
    };
    for (int i = 0; i < 40000; ++i) {
        // A random bit length, so that short and long coefficients are both common.
        const int bits = static_cast<int>(rng() % 97);
        // Shifting a 64-bit value by 64 is undefined, so 0 bits is handled apart. For 10 bits the
        // shift is 54, which leaves 10; for 70 bits the low half is full and the high half gets
        // the other 6.
        const std::uint64_t low = bits == 0 ? 0 : bits >= 64 ? rng() : rng() >> (64 - bits);
        const auto high =
            bits > 64 ? static_cast<std::uint32_t>(rng() >> (64 - (bits - 64))) : std::uint32_t{0};
        amounts.push_back(Decimal::FromParts(low, high, (rng() & 1) != 0,
                                             static_cast<int>(rng() % (Decimal::kMaxScale + 1))));
    }
    for (const Decimal& d : amounts) {
        // ASSERT stops at the first amount that differs, where EXPECT could print tens of
        // thousands of failures.
        ASSERT_EQ(text(d.Write("0.00", buffer)), d.Format("0.00")) << d.ToString();
        ASSERT_EQ(text(Coin(d).WritePercentage(buffer)), Coin(d).ToPercentage()) << d.ToString();
        ASSERT_EQ(text(CurrencyConvertor::WriteNumberCurrency(d, buffer)),
                  CurrencyConvertor::FormatNumberCurrency(d))
            << d.ToString();
        for (const std::string_view picture : {"0.##", "#0", "0.#k", "000.000"})
            ASSERT_EQ(text(d.Write(picture, buffer)), d.Format(picture)) << d.ToString();
    }
    // A buffer too short for the text gets its start, and the whole text's length.
    const Decimal d = D("-1234567.891");
    std::array<char, 4> shortBuffer{};
    // The whole text is "-1234567.89", 11 characters, of which the first four fit. No terminator
    // is written into them, so the view below is given its length.
    EXPECT_EQ(d.Write("0.00", shortBuffer), 11u);
    EXPECT_EQ(std::string_view(shortBuffer.data(), shortBuffer.size()), "-123");
}

}  // namespace
}  // namespace MyCurrency
