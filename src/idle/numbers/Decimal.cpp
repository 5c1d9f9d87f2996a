/*
 * Does exact decimal arithmetic, conversion and text output on a coefficient below 2^96, a sign
 * and a scale. Arithmetic reads operands through DecimalAccess::Coefficient, works in 128-bit
 * integers where the sizes allow it and in Wide otherwise, and builds its result with
 * DecimalAccess::Make. Sums and products that come out too wide or with too many decimals pass
 * through DecimalAccess::Reduce, while division develops its quotient digit by digit and rounds on
 * its own remainder. Picture formatting only works out digits and the point position here and
 * leaves the layout to NumericPicture.
 */
#include "idle/numbers/Decimal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "idle/numbers/IdleDivideByZeroError.h"
#include "idle/numbers/IdleOverflowError.h"
#include "idle/numbers/NumericPicture.h"

namespace MyCurrency {

// 128-bit arithmetic holds every 96-bit coefficient and its tenfold; GCC and Clang provide it
// on all 64-bit targets.
__extension__ typedef unsigned __int128 u128;

namespace {

// The first value a coefficient cannot hold, so range tests read c < kLimit or c >= kLimit.
constexpr u128 kLimit = u128{1} << 96;

// Indexed by the exponent, 0 to 9. 10^9 is the largest power of ten that fits 32 bits, which is
// why scaling elsewhere goes in steps of nine digits.
constexpr std::array<std::uint32_t, 10> kPow10Small = {
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

[[noreturn]] void Overflow(const char* what) { throw IdleOverflowError(what); }

// An unsigned integer of up to 224 bits, enough for a 96-bit coefficient times 10^28 plus
// another, and for the product of two coefficients.
struct Wide {
    // Least significant limb first; the value is the sum of limb[i] * 2^(32 * i).
    std::array<std::uint32_t, 7> limb{};

    // Takes all 128 bits, not just 96, because operator+ passes aligned sums that can reach almost
    // 2^127.
    static Wide From(u128 v) {
        Wide w;
        for (int i = 0; i < 4; ++i) w.limb[i] = static_cast<std::uint32_t>(v >> (32 * i));
        return w;
    }
    // Schoolbook multiplication of the low three limbs of each factor. Both must be below 2^96,
    // since a fourth limb would be ignored.
    static Wide Product(u128 a, u128 b) {
        const Wide x = From(a);
        const Wide y = From(b);
        Wide w;
        for (int i = 0; i < 3; ++i) {
            std::uint64_t carry = 0;
            for (int j = 0; j < 3; ++j) {
                // Cannot overflow: (2^32 - 1)^2 plus two further 32-bit values is at most 2^64 -
                // 1.
                const std::uint64_t t =
                    static_cast<std::uint64_t>(x.limb[i]) * y.limb[j] + w.limb[i + j] + carry;
                w.limb[i + j] = static_cast<std::uint32_t>(t);
                carry = t >> 32;
            }
            // A plain store is enough, because no earlier row has reached limb i + 3.
            w.limb[i + 3] = static_cast<std::uint32_t>(carry);
        }
        return w;
    }
    bool Fits96() const { return (limb[3] | limb[4] | limb[5] | limb[6]) == 0; }
    u128 Low96() const { return u128{limb[0]} | (u128{limb[1]} << 32) | (u128{limb[2]} << 64); }
    // A carry out of the top limb is dropped, so the product must stay below 2^224. A 96-bit
    // coefficient times 10^28 needs fewer than 190 bits.
    void MulSmall(std::uint32_t m) {
        std::uint64_t carry = 0;
        for (auto& l : limb) {
            const std::uint64_t t = static_cast<std::uint64_t>(l) * m + carry;
            l = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
    }
    void MulPow10(int n) {
        // Multiplies by 10^9 while at least nine digits remain, then once by the rest: n = 20
        // takes 10^9, 10^9 and 10^2.
        for (; n >= 9; n -= 9) MulSmall(kPow10Small[9]);
        if (n > 0) MulSmall(kPow10Small[static_cast<std::size_t>(n)]);
    }
    // Divides in place from the top limb down and returns the remainder. With d = 10 that is the
    // last decimal digit, which Reduce needs for rounding.
    std::uint32_t DivSmall(std::uint32_t d) {
        std::uint64_t rem = 0;
        for (int i = 6; i >= 0; --i) {
            // rem is below d, so cur / d fits 32 bits and the cast loses nothing.
            const std::uint64_t cur = (rem << 32) | limb[i];
            limb[i] = static_cast<std::uint32_t>(cur / d);
            rem = cur % d;
        }
        return static_cast<std::uint32_t>(rem);
    }
    void Add(const Wide& o) {
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < limb.size(); ++i) {
            const std::uint64_t t = static_cast<std::uint64_t>(limb[i]) + o.limb[i] + carry;
            limb[i] = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
    }
    // Requires *this >= o.
    void Sub(const Wide& o) {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < limb.size(); ++i) {
            // Signed 64-bit arithmetic lets a limb go below zero; adding 2^32 brings it back and
            // the borrow passes to the next limb.
            std::int64_t t = static_cast<std::int64_t>(limb[i]) - o.limb[i] - borrow;
            borrow = t < 0 ? 1 : 0;
            if (t < 0) t += std::int64_t{1} << 32;
            limb[i] = static_cast<std::uint32_t>(t);
        }
    }
    static int Cmp(const Wide& a, const Wide& b) {
        for (int i = 6; i >= 0; --i) {
            if (a.limb[i] != b.limb[i]) return a.limb[i] < b.limb[i] ? -1 : 1;
        }
        return 0;
    }
};

// Writes the digits of c (no leading zeros; "" for zero); returns their count.
int CoefficientDigits(u128 c, char* out) {
    // Callers have to handle zero themselves, as no character is written for it. For other values
    // out needs room for up to 29 digits.
    if (c == 0) return 0;
    constexpr std::uint64_t kTen19 = 10000000000000000000ull;
    char* end = out;
    // std::to_chars is used on 64-bit values, so a larger coefficient is split at 10^19. The high
    // part is below 8 * 10^9 and fits easily.
    if (c >= kTen19) {
        const auto high = static_cast<std::uint64_t>(c / kTen19);
        const auto low = static_cast<std::uint64_t>(c % kTen19);
        end = std::to_chars(out, out + 20, high).ptr;
        std::array<char, 20> tail{};
        const auto tailEnd = std::to_chars(tail.data(), tail.data() + tail.size(), low).ptr;
        const auto tailLength = tailEnd - tail.data();
        // The low part must fill 19 places or its leading zeros would vanish: 10^19 + 5 is written
        // as "1", eighteen zeros and "5".
        end = std::fill_n(end, 19 - tailLength, '0');
        end = std::copy(tail.data(), tailEnd, end);
    } else {
        end = std::to_chars(out, out + 20, static_cast<std::uint64_t>(c)).ptr;
    }
    return static_cast<int>(end - out);
}

}  // namespace

// The friend of Decimal through which the helpers in the unnamed namespace reach its private
// fields.
struct DecimalAccess {
    static u128 Coefficient(const Decimal& d) { return (u128{d.high_} << 64) | d.low_; }
    // Expects c below 2^96 and a scale of 0 to 28; higher bits of c would be cut off silently. The
    // sign is cleared for zero, which Compare depends on when it decides by sign alone.
    static Decimal Make(u128 c, bool negative, int scale) {
        Decimal d;
        d.low_ = static_cast<std::uint64_t>(c);
        d.high_ = static_cast<std::uint32_t>(c >> 64);
        d.scale_ = static_cast<std::uint8_t>(scale);
        d.negative_ = negative && c != 0;
        return d;
    }
    // Drops decimals until the coefficient fits 96 bits and the scale 28, rounding half to
    // even; overflow when scale 0 is reached and it still does not fit.
    static Decimal Reduce(Wide w, int scale, bool negative) {
        bool sticky = false;
        bool dropped = false;
        std::uint32_t last = 0;
        while (!w.Fits96() || scale > Decimal::kMaxScale) {
            if (scale == 0) Overflow("decimal result out of range");
            // Records the previously dropped digit before last is overwritten, so at the end
            // sticky tells whether anything nonzero lies below the last dropped digit.
            sticky = sticky || last != 0;
            last = w.DivSmall(10);
            dropped = true;
            --scale;
        }
        u128 c = w.Low96();
        // Dropping two digits from 250 leaves 2 with last = 5 and nothing below, a tie that stays
        // at the even 2. From 251 the dropped 1 sets sticky, so the result is 3.
        if (dropped && (last > 5 || (last == 5 && (sticky || (c & 1) != 0)))) {
            c = RoundedUp(c, scale);
        }
        return Make(c, negative, scale);
    }
    // c + 1, taking one more decimal off when that carries past 96 bits.
    static u128 RoundedUp(u128 c, int& scale) {
        ++c;
        // c was below the limit before the increment, so a carry lands exactly on it. The scale
        // changes through the reference, and callers must build their result from the updated one.
        if (c == kLimit) {
            if (scale == 0) Overflow("decimal result out of range");
            c = c / 10 + 1;  // 2^96 ends in 6, so the dropped digit always rounds up
            --scale;
        }
        return c;
    }
};

// Negating in unsigned arithmetic also handles the smallest int64_t, whose magnitude 2^63 has no
// signed counterpart.
Decimal::Decimal(std::int64_t value)
    : low_(value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value)),
      negative_(value < 0) {}

Decimal Decimal::FromParts(std::uint64_t low64, std::uint32_t high32, bool negative, int scale) {
    assert(scale >= 0 && scale <= kMaxScale);
    return DecimalAccess::Make((u128{high32} << 64) | low64, negative, scale);
}

namespace {

// Lets std::to_chars round to the wanted significant digits, then reads the digits back as a whole
// number c with a power of ten. 0.1f with 7 digits gives "1.000000e-01", so c = 1000000 and shift
// = -7, which is trimmed to coefficient 1, scale 1.
Decimal FromBinary(double value, int digits) {
    if (!std::isfinite(value)) Overflow("cannot convert a non-finite number to decimal");
    if (value == 0.0) return {};
    std::array<char, 48> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                   std::chars_format::scientific, digits - 1)
                         .ptr;
    u128 c = 0;
    const char* p = buffer.data();
    for (; p != end && *p != 'e'; ++p) {
        if (*p != '.') c = c * 10 + static_cast<unsigned>(*p - '0');
    }
    int exponent = 0;
    ++p;
    // std::from_chars accepts a minus sign but not a plus, so the plus has to be skipped first.
    if (*p == '+') ++p;
    std::from_chars(p, end, exponent);

    int shift = exponent - (digits - 1);  // value = c * 10^shift
    if (shift >= 0) {
        for (; shift > 0; --shift) {
            // c is below 2^96 before each step, so the tenfold fits 128 bits and the range test
            // can follow it.
            c *= 10;
            if (c >= kLimit) Overflow("number is out of the decimal range");
        }
        return DecimalAccess::Make(c, value < 0, 0);
    }
    int scale = -shift;
    if (scale > Decimal::kMaxScale) {
        // Digits below 10^-28 are rounded off; what is left is trimmed like any other result.
        const Decimal reduced = DecimalAccess::Reduce(Wide::From(c), scale, value < 0);
        c = DecimalAccess::Coefficient(reduced);
        scale = reduced.Scale();
    }
    // Removes the zeros that the fixed digit count added, so 1.5 becomes (15, scale 1). A value
    // that was rounded away to zero ends at scale 0.
    while (scale > 0 && c % 10 == 0) {
        c /= 10;
        --scale;
    }
    return DecimalAccess::Make(c, value < 0, scale);
}

}  // namespace

Decimal Decimal::FromDouble(double value) { return FromBinary(value, 15); }

Decimal Decimal::FromFloat(float value) { return FromBinary(value, 7); }

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    bool negative = false;
    // A leading plus is accepted as well as a minus. Digits may be absent on one side of the
    // point, as in ".5" or "5.", but not on both.
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    u128 c = 0;
    int scale = 0;
    int digits = 0;
    bool point = false;
    for (const char ch : text) {
        if (ch == '.' && !point) {
            point = true;
            continue;
        }
        if (ch < '0' || ch > '9') return std::nullopt;
        c = c * 10 + static_cast<unsigned>(ch - '0');
        ++digits;
        if (point) ++scale;
        // Tested after each digit, which keeps the next c * 10 within 128 bits. More than 28
        // decimals are refused rather than rounded, even when they are zeros.
        if (c >= kLimit || scale > kMaxScale) return std::nullopt;
    }
    if (digits == 0) return std::nullopt;
    return DecimalAccess::Make(c, negative, scale);
}

Decimal Decimal::PowerOfTen(int n) {
    assert(n >= 0 && n <= kMaxScale);
    u128 c = 1;
    for (int i = 0; i < n; ++i) c *= 10;
    return DecimalAccess::Make(c, false, 0);
}

Decimal Decimal::MaxValue() { return DecimalAccess::Make(kLimit - 1, false, 0); }

double Decimal::ToDouble() const {
    const u128 c = DecimalAccess::Coefficient(*this);
    double magnitude = 0.0;
    // A double holds whole numbers up to 2^53 and powers of ten up to 10^22 exactly, hence these
    // two bounds.
    if (c < (u128{1} << 53) && scale_ <= 22) {
        // Both operands are exact, so one division rounds correctly.
        static constexpr std::array<double, 23> kExact = {
            1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        magnitude = static_cast<double>(static_cast<std::uint64_t>(c)) / kExact[scale_];
    } else {
        // Otherwise the number is written as digits, "e-" and the scale, and std::from_chars does
        // the correct rounding. A zero with a scale above 22 yields no digits, so nothing is
        // parsed and magnitude keeps its 0.0.
        std::array<char, 48> buffer{};
        int n = CoefficientDigits(c, buffer.data());
        buffer[static_cast<std::size_t>(n++)] = 'e';
        buffer[static_cast<std::size_t>(n++)] = '-';
        n = static_cast<int>(
            std::to_chars(buffer.data() + n, buffer.data() + buffer.size(), int{scale_}).ptr -
            buffer.data());
        std::from_chars(buffer.data(), buffer.data() + n, magnitude);
    }
    return negative_ ? -magnitude : magnitude;
}

std::string Decimal::ToString() const {
    std::array<char, 40> digits{};
    int n = CoefficientDigits(DecimalAccess::Coefficient(*this), digits.data());
    std::string out;
    if (negative_) out.push_back('-');
    // No digit falls before the point, so a "0" is written and the gap filled: coefficient 1 with
    // scale 3 has n = 1 and gives "0.001". Zero has n = 0, so with scale 2 it gives "0.00".
    if (n <= scale_) {
        out.append("0");
        if (scale_ > 0) {
            out.push_back('.');
            out.append(static_cast<std::size_t>(scale_ - n), '0');
            out.append(digits.data(), static_cast<std::size_t>(n));
        }
        return out;
    }
    out.append(digits.data(), static_cast<std::size_t>(n - scale_));
    if (scale_ > 0) {
        out.push_back('.');
        out.append(digits.data() + (n - scale_), scale_);
    }
    return out;
}

std::string Decimal::Format(std::string_view picture) const {
    return FormatDividedByPowerOfTen(0, picture);
}

std::string Decimal::FormatDividedByPowerOfTen(int places, std::string_view picture) const {
    // Amounts of up to 64 bits, nearly all of them, round and write in whole numbers.
    if (high_ == 0) return NumericPicture::FormatScaled(negative_, low_, scale_ + places, picture);
    std::array<char, 40> digits{};
    // The point position passed on is the count of digits before the point: 12345 at scale 0 with
    // places = 3 gives 5 - 0 - 3 = 2, meaning 12.345. It can be negative for small amounts.
    const int n = CoefficientDigits(DecimalAccess::Coefficient(*this), digits.data());
    return NumericPicture::FormatDigits(negative_, std::string_view(digits.data(), n),
                                        n - scale_ - places, picture);
}

std::size_t Decimal::Write(std::string_view picture, std::span<char> out) const {
    return WriteDividedByPowerOfTen(0, picture, out);
}

std::size_t Decimal::WriteDividedByPowerOfTen(int places, std::string_view picture,
                                              std::span<char> out) const {
    // Splits on high_ just as FormatDividedByPowerOfTen does; keep the two in step so both give
    // the same text.
    if (high_ == 0)
        return NumericPicture::WriteScaled(negative_, low_, scale_ + places, picture, out);
    std::array<char, 40> digits{};
    const int n = CoefficientDigits(DecimalAccess::Coefficient(*this), digits.data());
    return NumericPicture::WriteDigits(negative_, std::string_view(digits.data(), n),
                                       n - scale_ - places, picture, out);
}

int Decimal::IntegerDigits() const {
    const u128 c = DecimalAccess::Coefficient(*this);
    if (c == 0) return 0;
    // The digit count from the bit length, then one comparison: 10^(k-1) <= c < 10^k.
    const int bits = high_ != 0 ? 128 - std::countl_zero(static_cast<std::uint64_t>(c >> 64))
                                : 64 - std::countl_zero(low_);
    static constexpr std::array<u128, 30> kPowers = [] {
        std::array<u128, 30> t{};
        u128 p = 1;
        for (auto& x : t) {
            x = p;
            p *= 10;
        }
        return t;
    }();
    // 1233 / 4096 approximates log10(2), so k is the digit count or one less. 1234.5 has
    // coefficient 12345 with 14 bits: k = 4, and 12345 >= 10^4 raises it to 5.
    int k = (bits * 1233) >> 12;
    if (c >= kPowers[static_cast<std::size_t>(k)]) ++k;
    // Digits after the point are taken off: 5 - 1 = 4 for 1234.5. For 0.05 the difference is 1 -
    // 2, held at 0.
    return std::max(k - scale_, 0);
}

std::int32_t Decimal::GetHashCode() const {
    u128 c = DecimalAccess::Coefficient(*this);
    if (c == 0) return 0;
    int scale = scale_;
    // Hashes the trimmed form, so that numbers equal under Compare hash alike: 1.50 and 1.5 both
    // become coefficient 15, scale 1. Zero returned earlier, whatever its scale.
    while (scale > 0 && c % 10 == 0) {
        c /= 10;
        --scale;
    }
    const auto low = static_cast<std::uint64_t>(c);
    const std::uint32_t h =
        static_cast<std::uint32_t>(low) ^ static_cast<std::uint32_t>(low >> 32) ^
        static_cast<std::uint32_t>(c >> 64) * 31u ^ (static_cast<std::uint32_t>(scale) << 24) ^
        (negative_ ? 0x80000000u : 0u);
    return static_cast<std::int32_t>(h);
}

int Decimal::Compare(const Decimal& a, const Decimal& b) {
    if (a.negative_ != b.negative_) return a.negative_ ? -1 : 1;  // zero is never negative
    int magnitude = 0;
    const u128 ca = DecimalAccess::Coefficient(a);
    const u128 cb = DecimalAccess::Coefficient(b);
    if (a.scale_ == b.scale_) {
        magnitude = ca < cb ? -1 : (ca > cb ? 1 : 0);
    } else if (std::abs(a.scale_ - b.scale_) <= 9) {
        // A 96-bit coefficient times 10^9 still fits 128 bits.
        const bool raiseA = a.scale_ < b.scale_;
        const u128 p = kPow10Small[static_cast<std::size_t>(std::abs(a.scale_ - b.scale_))];
        const u128 x = raiseA ? ca * p : ca;
        const u128 y = raiseA ? cb : cb * p;
        magnitude = x < y ? -1 : (x > y ? 1 : 0);
    } else {
        // Scales differ by 10 or more, so the raised coefficient may not fit 128 bits. Only the
        // side with the smaller scale is multiplied.
        Wide wa = Wide::From(ca);
        Wide wb = Wide::From(cb);
        if (a.scale_ < b.scale_) {
            wa.MulPow10(b.scale_ - a.scale_);
        } else {
            wb.MulPow10(a.scale_ - b.scale_);
        }
        magnitude = Wide::Cmp(wa, wb);
    }
    // Of two negative numbers the one with the larger magnitude is the smaller, so the order is
    // reversed.
    return a.negative_ ? -magnitude : magnitude;
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    const u128 ca = DecimalAccess::Coefficient(a);
    const u128 cb = DecimalAccess::Coefficient(b);
    // Equal scales need no alignment, and the scale is kept: 1.50 - 1.50 gives 0.00. A sum that
    // reaches 2^96 falls through to the paths below, where Reduce takes a decimal off.
    if (a.scale_ == b.scale_) {
        if (a.negative_ == b.negative_) {
            const u128 sum = ca + cb;
            if (sum < kLimit) return DecimalAccess::Make(sum, a.negative_, a.scale_);
        } else {
            return ca >= cb ? DecimalAccess::Make(ca - cb, a.negative_, a.scale_)
                            : DecimalAccess::Make(cb - ca, b.negative_, a.scale_);
        }
    }
    // The result takes the larger scale, and the other operand is raised to it: 1.5 + 0.25 becomes
    // 150 + 25 = 175 at scale 2, or 1.75.
    const int scale = std::max(a.scale_, b.scale_);
    if (std::abs(a.scale_ - b.scale_) <= 9) {
        // Aligned in 128 bits (a coefficient times 10^9 stays below 2^126); only a result
        // wider than 96 bits needs the long path.
        const u128 x = ca * kPow10Small[static_cast<std::size_t>(scale - a.scale_)];
        const u128 y = cb * kPow10Small[static_cast<std::size_t>(scale - b.scale_)];
        if (a.negative_ != b.negative_) {
            const bool aLarger = x >= y;
            const u128 difference = aLarger ? x - y : y - x;
            const bool negative = aLarger ? a.negative_ : b.negative_;
            if (difference < kLimit) return DecimalAccess::Make(difference, negative, scale);
            return DecimalAccess::Reduce(Wide::From(difference), scale, negative);
        }
        const u128 sum = x + y;
        if (sum < kLimit) return DecimalAccess::Make(sum, a.negative_, scale);
        return DecimalAccess::Reduce(Wide::From(sum), scale, a.negative_);
    }
    Wide wa = Wide::From(ca);
    Wide wb = Wide::From(cb);
    wa.MulPow10(scale - a.scale_);
    wb.MulPow10(scale - b.scale_);
    if (a.negative_ == b.negative_) {
        wa.Add(wb);
        return DecimalAccess::Reduce(wa, scale, a.negative_);
    }
    // Sub needs the larger magnitude on its left, and the result takes that operand's sign.
    if (Wide::Cmp(wa, wb) >= 0) {
        wa.Sub(wb);
        return DecimalAccess::Reduce(wa, scale, a.negative_);
    }
    wb.Sub(wa);
    return DecimalAccess::Reduce(wb, scale, b.negative_);
}

Decimal operator-(const Decimal& a, const Decimal& b) { return a + (-b); }

Decimal operator*(const Decimal& a, const Decimal& b) {
    const u128 ca = DecimalAccess::Coefficient(a);
    const u128 cb = DecimalAccess::Coefficient(b);
    const bool negative = a.negative_ != b.negative_;
    // Scales add, so 1.50 * 2.0 is 3.000. The sum can reach 56, in which case Reduce brings it
    // back to 28.
    const int scale = a.scale_ + b.scale_;
    if (a.high_ == 0 && b.high_ == 0 && scale <= Decimal::kMaxScale) {
        const u128 p = ca * cb;  // both below 2^64: no wrap
        if (p < kLimit) return DecimalAccess::Make(p, negative, scale);
    }
    return DecimalAccess::Reduce(Wide::Product(ca, cb), scale, negative);
}

// Long division: q is the quotient so far at the current scale and r its remainder. For 1 / 8 the
// first step gives q = 125000000 at scale 9 with r = 0, and the zeros are then trimmed to 125 at
// scale 3, or 0.125.
Decimal operator/(const Decimal& a, const Decimal& b) {
    const u128 d = DecimalAccess::Coefficient(b);
    if (d == 0) throw IdleDivideByZeroError("decimal divided by zero");
    const u128 n = DecimalAccess::Coefficient(a);
    const bool negative = a.negative_ != b.negative_;
    // Negative when the divisor has more decimals. 6 / 0.5 starts with q = 1, r = 1 at scale -1,
    // and one more digit gives 12 at scale 0.
    int scale = a.scale_ - b.scale_;
    u128 q = n / d;
    u128 r = n % d;
    // More decimal digits: up to scale 0 always, then while the quotient is inexact and there
    // is room. Up to nine digits come from one division (r < d < 2^96, so r * 10^9 still fits
    // 128 bits); near the 96-bit limit they come one at a time.
    while (scale < 0 || (r != 0 && scale < Decimal::kMaxScale)) {
        const int k = std::min(9, scale < 0 ? -scale : Decimal::kMaxScale - scale);
        const u128 p = kPow10Small[static_cast<std::size_t>(k)];
        // With q below kLimit / p, q * p is at most kLimit - p, and rp / d is less than p, so the
        // new quotient stays within 96 bits.
        if (q < kLimit / p) {
            const u128 rp = r * p;
            q = q * p + rp / d;
            r = rp % d;
            scale += k;
            // An exact quotient ends where its remainder first became zero; digits past
            // that point are trailing zeros a digit-by-digit division would not have made.
            for (int added = k; r == 0 && added > 0 && scale > 0 && q % 10 == 0; --added) {
                q /= 10;
                --scale;
            }
            continue;
        }
        const u128 r10 = r * 10;
        const u128 next = q * 10 + r10 / d;
        // q and r are still untouched here, so on leaving the loop they match each other and the
        // rounding below works on the right remainder. A scale still negative means the quotient
        // itself is too large.
        if (next >= kLimit) {
            if (scale < 0) Overflow("decimal quotient out of range");
            break;
        }
        q = next;
        r = r10 % d;
        ++scale;
    }
    if (r != 0) {
        // Compares the remainder with half the divisor and sends an exact tie to the even
        // quotient. 2 / 3 stops at 28 decimals with r = 2, and 4 > 3 turns the last 6 into 7.
        const u128 twice = r * 2;
        if (twice > d || (twice == d && (q & 1) != 0)) q = DecimalAccess::RoundedUp(q, scale);
    }
    return DecimalAccess::Make(q, negative, scale);
}

}  // namespace MyCurrency
