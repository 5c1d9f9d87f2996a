#pragma once

#include <array>
#include <cstdint>

// The significant decimal digits of a non-negative finite double: value = 0.d1d2d3... x
// 10^pointPosition, most significant first, no trailing zeros (no digits at all for zero).
// Made with exact integer arithmetic for the doubles amounts and display forms live in
// (2^-18 .. 10^16), through std::to_chars elsewhere; both give the same digits.
struct DoubleDigits {
    std::array<char, 40> text{};
    int count = 0;
    int pointPosition = 0;

    // Rounded to `significant` digits (1..17), half to even on the exact binary value.
    static DoubleDigits Rounded(double magnitude, int significant);
    // The fewest digits that read back as the same double; the closest of them when several.
    static DoubleDigits Shortest(double magnitude);

    // Rounded's digits as one whole number, with the power of ten of its first digit; only in
    // the range the exact arithmetic covers (false elsewhere).
    static bool RoundedWhole(double magnitude, int significant, std::uint64_t& digits,
                             int& firstDigitPower);
    // The digits of a whole number whose first digit stands for 10^firstDigitPower.
    static DoubleDigits FromWhole(std::uint64_t digits, int firstDigitPower);
};
