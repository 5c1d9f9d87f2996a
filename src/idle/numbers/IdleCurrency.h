#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "idle/numbers/IdleOperand.h"

// The big number of the idle economy: Value x 10^Exp, with a double mantissa and an int
// exponent, so amounts grow far beyond machine integers while each step stays a few
// floating-point operations. Arithmetic results are in normal form (0.1 <= Value < 1, or (0, 0));
// conversions from built-in numbers keep values below 1 as they are; the display texts leave
// the variable in display form (Exp a multiple of 3).
//
// Errors: IdleDivideByZeroError, IdleOverflowError, IdleArgumentError and IdleFormatError.
class IdleCurrency {
public:
    double Value = 0.0;
    std::int32_t Exp = 0;

    constexpr IdleCurrency() = default;
    // Stores both fields as they are, without normalising.
    constexpr IdleCurrency(double value, std::int32_t exp) : Value(value), Exp(exp) {}

    // Implicit conversions, as for the integer types they stand for: unsigned values (byte,
    // char, ushort, uint, ulong) are scaled when not zero, signed ones (sbyte, short, int, long)
    // when above zero; the rest keep Exp = 0.
    IdleCurrency(bool value);
    IdleCurrency(std::uint8_t value);
    IdleCurrency(char16_t value);
    IdleCurrency(std::uint16_t value);
    IdleCurrency(std::uint32_t value);
    IdleCurrency(std::uint64_t value);
    IdleCurrency(std::int8_t value);
    IdleCurrency(std::int16_t value);
    IdleCurrency(std::int32_t value);
    IdleCurrency(std::int64_t value);
    // Explicit: values of 1 and more are scaled into [0.1, 1); smaller ones keep Exp = 0.
    explicit IdleCurrency(float value);
    explicit IdleCurrency(double value);
    // Explicit: through the nearest double, then as the double constructor.
    explicit IdleCurrency(const MyCurrency::Decimal& value);

    // Overwrites this amount with `value` scaled as by the double constructor.
    void ConvertFromDouble(double value);

    // The core operations are written here so that they inline: each is a few floating-point
    // steps and a branch or two, and a call would cost about as much again.
    static IdleCurrency Add(const IdleCurrency& a, const IdleCurrency& b) {
        if (a.Exp == b.Exp) return Normalised(a.Value + b.Value, a.Exp);
        const bool aHigher = a.Exp > b.Exp;
        const IdleCurrency& high = aHigher ? a : b;
        const IdleCurrency& low = aHigher ? b : a;
        const std::int64_t gap = static_cast<std::int64_t>(high.Exp) - low.Exp;
        // Seventeen or more places down, the smaller operand cannot change a double mantissa.
        if (gap > 16) return high;
        return Normalised(low.Value / kGapPowers[static_cast<std::size_t>(gap)] + high.Value,
                          high.Exp);
    }
    static IdleCurrency Subtract(const IdleCurrency& a, const IdleCurrency& b) {
        return Add(a, {-b.Value, b.Exp});
    }
    static IdleCurrency Multiply(const IdleCurrency& a, const IdleCurrency& b) {
        return Normalised(a.Value * b.Value, static_cast<std::int64_t>(a.Exp) + b.Exp);
    }
    static IdleCurrency Divide(const IdleCurrency& a, const IdleCurrency& b) {
        const double q = a.Value / b.Value;
        const std::int64_t e = static_cast<std::int64_t>(a.Exp) - b.Exp;
        // A zero divisor gives an infinite or NaN quotient, never one in [0.1, 10), so the
        // quotients of normal forms need not test for it first.
        if (q >= 0.1 && q < 10.0) return Normalised(q, e);
        // The same test as Compare(b, zero) == 0 for every b whose display form does not
        // underflow.
        if (b.Value == 0.0) ThrowDivideByZero();
        return Normalised(q, e);
    }

    // Negates the mantissa in place.
    void Negate() { Value = -Value; }
    // Brings this amount into normal form in place.
    void Simplify();
    static IdleCurrency Abs(const IdleCurrency& value);
    IdleCurrency ToAbs() const { return Abs(*this); }
    // 1, -1 or 0 by the sign of the mantissa.
    int Sign() const { return Value > 0.0 ? 1 : (Value < 0.0 ? -1 : 0); }
    // Value x 10^Exp as a double; the largest finite double once Exp reaches 308.
    double RealValue() const;
    // Value x 10^Exp in single precision, without a cap.
    float GetFloat() const;

    // Replaces this amount with its display form and returns a copy of it.
    IdleCurrency Format();
    // The display form of `a`: Exp 0 or a positive multiple of 3.
    static IdleCurrency Format(const IdleCurrency& a);

    // -1, 0 or 1 by numerical order.
    static int Compare(const IdleCurrency& left, const IdleCurrency& right) {
        // Two positive amounts in normal form, the usual case, order by exponent and then by
        // mantissa; positive doubles order as their bit patterns do.
        const auto l = std::bit_cast<std::uint64_t>(left.Value);
        const auto r = std::bit_cast<std::uint64_t>(right.Value);
        if (int{PositiveNormal(l)} & int{PositiveNormal(r)}) {
            const int byExp = (left.Exp > right.Exp) - (left.Exp < right.Exp);
            return byExp != 0 ? byExp : (l > r) - (l < r);
        }
        return CompareOtherShapes(left, right);
    }
    // Compares with a dynamically typed operand, converted as by the constructors; a missing
    // or unsupported operand raises IdleArgumentError.
    static int Compare(const IdleCurrency& left, const IdleOperand& right);
    int CompareTo(const IdleCurrency& value) const { return Compare(*this, value); }

    // Field equality: (0.5, 3) does not equal (500, 0) although == holds.
    bool Equals(const IdleCurrency& other) const;
    bool Equals(const IdleOperand& other) const;
    std::int32_t GetHashCode() const;

    // Display texts; each first replaces this amount with its display form.
    std::string ToShortString(std::string_view format);
    // ToShortString written into a caller's buffer, allocating nothing. Returns the length of
    // the whole text; when that is more than out.size(), only the first out.size() characters
    // were written. kShortTextMax holds every text of the pictures "#.##", "0.##" and "#0".
    static constexpr std::size_t kShortTextMax = 352;
    std::size_t WriteShortString(std::string_view format, std::span<char> out);
    std::string ToShortStringRound(bool isRound);
    std::string GetShortStringSuffix(std::string_view format);
    std::string ToLongString();
    std::string ToExponentForm();

    // "mantissa,exponent" with at most 15 significant digits in the mantissa; saving a value
    // read from such a text gives the same text.
    std::string GetStringForSave() const;
    // GetStringForSave written into a caller's buffer, allocating nothing; returns its length.
    static constexpr std::size_t kSaveTextMax = 48;
    std::size_t WriteStringForSave(std::span<char, kSaveTextMax> out) const;
    // Reads "mantissa[,exponent[,...]]" without normalising; a mantissa of any length is read
    // to the nearest double (older saves wrote up to 17 digits). Raises IdleFormatError; when only
    // the exponent is bad, Value has already been replaced.
    void SetValueFromString(std::string_view text);

    // Conversions out raise IdleOverflowError outside the target's range.
    explicit operator bool() const { return Value != 0.0; }
    explicit operator std::uint8_t() const;
    explicit operator char16_t() const;
    explicit operator std::int16_t() const;
    explicit operator std::uint16_t() const;
    explicit operator std::int32_t() const;
    explicit operator std::uint32_t() const;
    explicit operator std::int64_t() const;
    explicit operator std::uint64_t() const;
    explicit operator float() const;
    explicit operator double() const;

    friend IdleCurrency operator+(const IdleCurrency& a, const IdleCurrency& b) {
        return Add(a, b);
    }
    friend IdleCurrency operator+(const IdleCurrency& a, float b);
    friend IdleCurrency operator+(float a, const IdleCurrency& b);
    friend IdleCurrency operator+(double a, const IdleCurrency& b);
    friend IdleCurrency operator+(std::int64_t a, const IdleCurrency& b);
    friend IdleCurrency operator+(const IdleCurrency& a, std::int32_t b);
    friend IdleCurrency operator+(std::int32_t a, const IdleCurrency& b);

    friend IdleCurrency operator-(const IdleCurrency& a, const IdleCurrency& b) {
        return Subtract(a, b);
    }
    friend IdleCurrency operator-(const IdleCurrency& a, float b);
    friend IdleCurrency operator-(float a, const IdleCurrency& b);
    friend IdleCurrency operator-(double a, const IdleCurrency& b);
    friend IdleCurrency operator-(std::int64_t a, const IdleCurrency& b);
    friend IdleCurrency operator-(const IdleCurrency& a, std::int32_t b);
    friend IdleCurrency operator-(std::int32_t a, const IdleCurrency& b);

    friend IdleCurrency operator*(const IdleCurrency& a, const IdleCurrency& b) {
        return Multiply(a, b);
    }
    friend IdleCurrency operator*(const IdleCurrency& a, float b);
    friend IdleCurrency operator*(float a, const IdleCurrency& b);
    friend IdleCurrency operator*(double a, const IdleCurrency& b);
    friend IdleCurrency operator*(std::int64_t a, const IdleCurrency& b);
    friend IdleCurrency operator*(const IdleCurrency& a, std::int32_t b);
    friend IdleCurrency operator*(std::int32_t a, const IdleCurrency& b);

    friend IdleCurrency operator/(const IdleCurrency& a, const IdleCurrency& b) {
        return Divide(a, b);
    }
    friend IdleCurrency operator/(const IdleCurrency& a, float b);
    friend IdleCurrency operator/(float a, const IdleCurrency& b);
    friend IdleCurrency operator/(double a, const IdleCurrency& b);
    friend IdleCurrency operator/(std::int64_t a, const IdleCurrency& b);
    friend IdleCurrency operator/(const IdleCurrency& a, std::int32_t b);
    friend IdleCurrency operator/(std::int32_t a, const IdleCurrency& b);

    friend IdleCurrency operator-(const IdleCurrency& a) { return {-a.Value, a.Exp}; }
    friend IdleCurrency operator+(const IdleCurrency& a) { return a; }
    // ++ and -- step the mantissa, not the number, and do not normalise.
    IdleCurrency& operator++() {
        Value += 1.0;
        return *this;
    }
    IdleCurrency operator++(int) {
        IdleCurrency old = *this;
        Value += 1.0;
        return old;
    }
    IdleCurrency& operator--() {
        Value -= 1.0;
        return *this;
    }
    IdleCurrency operator--(int) {
        IdleCurrency old = *this;
        Value -= 1.0;
        return old;
    }

    friend bool operator==(const IdleCurrency& a, const IdleCurrency& b) {
        const auto l = std::bit_cast<std::uint64_t>(a.Value);
        const auto r = std::bit_cast<std::uint64_t>(b.Value);
        if (int{PositiveNormal(l)} & int{PositiveNormal(r)}) return (l == r) & (a.Exp == b.Exp);
        return CompareOtherShapes(a, b) == 0;
    }
    friend bool operator!=(const IdleCurrency& a, const IdleCurrency& b) { return !(a == b); }
    friend bool operator<(const IdleCurrency& a, const IdleCurrency& b) {
        return Compare(a, b) < 0;
    }
    friend bool operator>(const IdleCurrency& a, const IdleCurrency& b) {
        return Compare(a, b) > 0;
    }
    friend bool operator<=(const IdleCurrency& a, const IdleCurrency& b) {
        return Compare(a, b) <= 0;
    }
    friend bool operator>=(const IdleCurrency& a, const IdleCurrency& b) {
        return Compare(a, b) >= 0;
    }

private:
    // 10^0 .. 10^16, each exact: the gaps addition shifts the smaller operand by.
    static constexpr double kGapPowers[17] = {1e0, 1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7, 1e8,
                                              1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16};

    // The normal form of s x 10^e: (0, 0) at or below zero, else 0.1 <= s < 1. A sum, product
    // or quotient of normal forms is at most one step away, taken here; larger mantissas go to
    // NormaliseLarge, which divides by the whole power of ten at once.
    static IdleCurrency Normalised(double s, std::int64_t e) {
        if (s >= 1.0) {
            if (!(s < 10.0)) return NormaliseLarge(s, e);
            s /= 10.0;
            ++e;
        } else if (s < 0.1) {
            if (s <= 0.0) return {0.0, 0};
            do {
                s *= 10.0;
                --e;
            } while (s < 0.1);
        }
        // An amount beyond the int range keeps the nearest representable exponent.
        constexpr std::int64_t lo = INT32_MIN;
        constexpr std::int64_t hi = INT32_MAX;
        return {s, static_cast<std::int32_t>(e < lo ? lo : (e > hi ? hi : e))};
    }
    static IdleCurrency NormaliseLarge(double s, std::int64_t e);
    [[noreturn]] static void ThrowDivideByZero();

    // The bit pattern of a mantissa in [0.1, 1).
    static bool PositiveNormal(std::uint64_t bits) {
        constexpr std::uint64_t kTenth = 0x3FB999999999999Aull;  // 0.1
        constexpr std::uint64_t kOne = 0x3FF0000000000000ull;    // 1.0
        return bits - kTenth < kOne - kTenth;
    }
    // Compare for everything but two positive normal forms.
    static int CompareOtherShapes(const IdleCurrency& left, const IdleCurrency& right);
};
