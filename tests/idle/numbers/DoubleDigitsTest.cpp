/*
 * Holds the two digit routines, rounding to a given count and shortest round trip, against
 * std::to_chars. Both sides are brought to one text form, significant digits without trailing
 * zeros, then e and the position of the decimal point, and must match character for character. The
 * inputs are non-negative and finite: hand-picked ties, decade and binade edges and seeded random
 * values.
 */
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "idle/numbers/DoubleDigits.h"

namespace {

// The digits and point of std::to_chars's scientific form, the reference for both routines.
std::string Reference(double v, int significant /* 0: shortest */) {
    char buffer[64];
    // The precision of the scientific form counts digits after the point, hence one less than the
    // significant digits.
    const auto result =
        significant == 0
            ? std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific)
            : std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific,
                            significant - 1);
    const std::string text(buffer, result.ptr);
    const std::size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e))
        if (c != '.') digits += c;
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    // Zero loses all its digits to the stripping above, which corresponds to a count of 0 in
    // Written.
    if (digits.empty()) return "0";
    // to_chars puts the point after the first digit, DoubleDigits before it, so the exponent goes
    // up by one: 1234 is 1.234e+03 there and 1234e4 here, read as 0.1234 x 10^4.
    return digits + "e" + std::to_string(std::stoi(text.substr(e + 1)) + 1);
}

std::string Written(const DoubleDigits& d) {
    if (d.count == 0) return "0";
    return std::string(d.text.data(), static_cast<std::size_t>(d.count)) + "e" +
           std::to_string(d.pointPosition);
}

// Amounts, display forms, whole numbers, short decimals and their rounding ties, the edges of
// every decade and binade, and bit patterns from the whole range.
std::vector<double> Inputs() {
    std::mt19937_64 rng(20261224);
    std::vector<double> v = {0.0,
                             0.1,
                             0.3,
                             1.005,
                             9.9999999999999995,
                             1000000000000005.0,  // a tie at 15 digits
                             100000000000000.5,
                             0.000244140625,  // 2^-12, exact and short
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::max()};
    for (int k = -30; k <= 30; ++k) {
        const double p = std::pow(10.0, k);
        // Just below a power of ten, rounding can carry into a new digit, so both neighbours are
        // tested along with it.
        v.insert(v.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, HUGE_VAL)});
    }
    for (int k = -80; k <= 80; ++k) {
        const double p = std::ldexp(1.0, k);
        v.insert(v.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, HUGE_VAL)});
    }
    std::uniform_real_distribution<double> mantissa(0.1, 1.0);
    std::uniform_real_distribution<double> display(1.0, 1000.0);
    // The upper bound is the bit pattern of the largest finite double, which keeps infinity, NaN
    // and negative values out.
    std::uniform_int_distribution<std::uint64_t> bits(0, 0x7FEFFFFFFFFFFFFFull);
    for (int i = 0; i < 20000; ++i) {
        v.push_back(mantissa(rng));
        v.push_back(display(rng));
        v.push_back(std::bit_cast<double>(bits(rng)));
        v.push_back(std::round(display(rng) * 100.0) / 100.0);  // two decimals
        v.push_back(static_cast<double>(i) + 0.5);              // ties at every whole count
        v.push_back(static_cast<double>(i) * 0.001);
    }
    return v;
}

TEST(DoubleDigitsTest, RoundedAndShortestMatchTheStandardConversionEverywhere) {
    for (const double v : Inputs()) {
        // 17 digits are enough to tell any two doubles apart, while 1 asks for the coarsest
        // rounding, where carries are most frequent.
        for (const int significant : {1, 2, 7, 15, 16, 17}) {
            ASSERT_EQ(Written(DoubleDigits::Rounded(v, significant)), Reference(v, significant))
                << std::hexfloat << v << " to " << significant << " digits";
        }
        ASSERT_EQ(Written(DoubleDigits::Shortest(v)), Reference(v, 0)) << std::hexfloat << v;
    }
}

}  // namespace
