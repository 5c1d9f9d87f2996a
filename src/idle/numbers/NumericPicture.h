#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Writes numbers as text with '.' as the point whatever the machine's locale, in the small
// picture language the idle screens use ("#.##", "0.##", "#0", "0.#k", ...): '0' is a digit that
// is always written, '#' a digit written only when significant, '.' the point, '\' makes the next
// character literal and every other character is written as it stands.
class NumericPicture {
public:
    // A double taken to 15 significant digits, then rounded half away from zero to the picture's
    // decimals; trailing zero decimals are dropped.
    static std::string Format(double value, std::string_view picture);
    // As Format, followed by `suffix` as it stands.
    static std::string Format(double value, std::string_view picture, std::string_view suffix);

    // An exact decimal given as its significant digits (most significant first, no leading
    // zeros), the count of them that stand before the point, and its sign; rounded half away
    // from zero to the picture's decimals.
    static std::string FormatDigits(bool negative, std::string_view digits, int pointPosition,
                                    std::string_view picture);

    // Format and FormatDigits written into a caller's buffer. They return the length of the
    // whole text; when that is more than out.size(), only the first out.size() characters
    // were written.
    static std::size_t Write(double value, std::string_view picture, std::string_view suffix,
                             std::span<char> out);
    static std::size_t WriteDigits(bool negative, std::string_view digits, int pointPosition,
                                   std::string_view picture, std::span<char> out);

    // An exact decimal given as a coefficient and a power-of-ten scale (the number is
    // coefficient / 10^scale), as FormatDigits writes it; whole-number arithmetic for the usual
    // pictures instead of a digit list.
    static std::string FormatScaled(bool negative, std::uint64_t coefficient, int scale,
                                    std::string_view picture);
    static std::size_t WriteScaled(bool negative, std::uint64_t coefficient, int scale,
                                   std::string_view picture, std::span<char> out);

    // General form with at most `significantDigits` digits (1..17): fixed notation, or
    // scientific with a signed two-digit exponent (1E-05, 1E+15) below 0.0001 and when the
    // decimal exponent is not below `significantDigits`.
    static std::string General(double value, int significantDigits);

    // The shortest general-form text that reads back as exactly the same double; scientific
    // below 0.0001 and from 10^15 up, like General(value, 15).
    static std::string RoundTrip(double value);

    // The longest text General and RoundTrip write.
    static constexpr std::size_t kGeneralMax = 32;
    // General and RoundTrip written into a caller's buffer, for texts built of several parts;
    // they return the count of characters written.
    static std::size_t WriteGeneral(double value, int significantDigits,
                                    std::span<char, kGeneralMax> out);
    static std::size_t WriteRoundTrip(double value, std::span<char, kGeneralMax> out);
};
