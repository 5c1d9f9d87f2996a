#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace MyCurrency {

// An exact decimal number: a 96-bit unsigned coefficient, a sign and a power-of-ten scale
// 0..28, so 1.50 is (150, scale 2) and stays 1.50. Sums, products and quotients that need more
// than 96 bits drop decimals with round-half-to-even; when even scale 0 does not fit they raise
// IdleOverflowError. Division by zero raises IdleDivideByZeroError.
class Decimal {
public:
    static constexpr int kMaxScale = 28;

    constexpr Decimal() = default;
    Decimal(std::int32_t value) : Decimal(static_cast<std::int64_t>(value)) {}
    Decimal(std::int64_t value);
    Decimal(std::uint64_t value) : low_(value) {}

    // The coefficient low64 + high32 * 2^64, negated when `negative`, divided by 10^scale.
    // Asserts 0 <= scale <= 28.
    static Decimal FromParts(std::uint64_t low64, std::uint32_t high32, bool negative, int scale);
    // The double rounded to 15 significant digits; IdleOverflowError when infinite, NaN or
    // beyond the range.
    static Decimal FromDouble(double value);
    // The float rounded to 7 significant digits; IdleOverflowError as for doubles.
    static Decimal FromFloat(float value);
    // Reads "[-]digits[.digits]" keeping its scale; empty when the text is not such a number or
    // does not fit.
    static std::optional<Decimal> Parse(std::string_view text);
    // 10^n for 0 <= n <= 28.
    static Decimal PowerOfTen(int n);
    // 79228162514264337593543950335.
    static Decimal MaxValue();

    int Scale() const { return scale_; }
    bool IsNegative() const { return negative_; }
    bool IsZero() const { return low_ == 0 && high_ == 0; }

    // The nearest double.
    double ToDouble() const;
    // General form keeping the scale: "1.50", "-0.001", "12".
    std::string ToString() const;
    // Written with a numeric picture ("0.##k", "#0", ...), rounded half away from zero.
    std::string Format(std::string_view picture) const;
    // This number divided by 10^places (exactly: the point moves), written as by Format.
    std::string FormatDividedByPowerOfTen(int places, std::string_view picture) const;
    // Format and FormatDividedByPowerOfTen written into a caller's buffer, allocating nothing.
    // They return the length of the whole text; when that is more than out.size(), only the
    // first out.size() characters were written. kTextMax holds every text of a picture with at
    // most one '0' before the point, at most three decimals and at most eight other characters
    // ("0.00", "0.##\\%", "#0", "0.##SX"): a sign, 29 digits, the point and the decimals.
    static constexpr std::size_t kTextMax = 48;
    std::size_t Write(std::string_view picture, std::span<char> out) const;
    std::size_t WriteDividedByPowerOfTen(int places, std::string_view picture,
                                         std::span<char> out) const;
    // The count of digits before the point: 4 for 1234.5, 0 below 1.
    int IntegerDigits() const;
    // Equal for equal numbers whatever their scale (1.5 and 1.50).
    std::int32_t GetHashCode() const;

    // -1, 0 or 1 by numerical order (1.5 equals 1.50).
    static int Compare(const Decimal& a, const Decimal& b);

    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a) {
        Decimal r = a;
        r.negative_ = !a.negative_ && !a.IsZero();
        return r;
    }

    friend bool operator==(const Decimal& a, const Decimal& b) { return Compare(a, b) == 0; }
    friend bool operator!=(const Decimal& a, const Decimal& b) { return Compare(a, b) != 0; }
    friend bool operator<(const Decimal& a, const Decimal& b) { return Compare(a, b) < 0; }
    friend bool operator>(const Decimal& a, const Decimal& b) { return Compare(a, b) > 0; }
    friend bool operator<=(const Decimal& a, const Decimal& b) { return Compare(a, b) <= 0; }
    friend bool operator>=(const Decimal& a, const Decimal& b) { return Compare(a, b) >= 0; }

private:
    friend struct DecimalAccess;
    std::uint64_t low_ = 0;
    std::uint32_t high_ = 0;
    std::uint8_t scale_ = 0;
    bool negative_ = false;
};

}  // namespace MyCurrency
