#include "idle/numbers/DoubleDigits.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <system_error>
#include <type_traits>

namespace {

// GCC and Clang provide 128-bit integers on every 64-bit target.
__extension__ typedef unsigned __int128 u128;

constexpr std::array<std::uint64_t, 20> kPow10 = [] {
    std::array<std::uint64_t, 20> t{};
    std::uint64_t p = 1;
    for (auto& x : t) {
        x = p;
        p *= 10;
    }
    return t;
}();

constexpr std::array<u128, 23> kPow10Wide = [] {
    std::array<u128, 23> t{};
    u128 p = 1;
    for (auto& x : t) {
        x = p;
        p *= 10;
    }
    return t;
}();

// v = m * 2^e2 scaled by 10^q so that floor(v * 10^q) has `digits` digits, or one more when the
// estimate of log10 v was one low: v * 10^q = x / 2^t exactly.
struct Scaled {
    u128 x = 0;
    int t = 0;
    int q = 0;
    int e2 = 0;
    int firstDigitPower = 0;  // the estimate of floor(log10 v)
    std::uint64_t m = 0;
    std::uint64_t whole = 0;  // floor(v * 10^q)
    bool exact = false;       // v * 10^q is a whole number
    bool aboveHalf = false;   // its fraction is above one half
    bool half = false;        // its fraction is one half
};

// False outside the range where every step fits 128 bits: subnormals, v < 2^-18, v >= 10^16.
bool Scale(double v, int digits, Scaled& s) {
    const auto bits = std::bit_cast<std::uint64_t>(v);
    const int biased = static_cast<int>(bits >> 52);
    if (biased == 0 || biased == 0x7ff) return false;
    const int log2 = biased - 1023;
    if (log2 < -18 || log2 > 53) return false;
    s.m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    s.e2 = biased - 1075;
    s.firstDigitPower = (log2 * 78913) >> 18;  // floor(log2 * log10(2)) for these exponents
    s.q = digits - 1 - s.firstDigitPower;
    if (s.q < 0 || s.q > 22) return false;
    s.x = u128{s.m} * kPow10Wide[static_cast<std::size_t>(s.q)];
    if (s.e2 >= 0) {
        s.x <<= s.e2;  // below 10^17 * 10: no overflow
        s.t = 0;
        s.whole = static_cast<std::uint64_t>(s.x);
        s.exact = true;
        s.aboveHalf = s.half = false;
        return true;
    }
    s.t = -s.e2;
    const u128 fraction = s.x & ((u128{1} << s.t) - 1);
    const u128 halfUnit = u128{1} << (s.t - 1);
    s.whole = static_cast<std::uint64_t>(s.x >> s.t);
    s.exact = fraction == 0;
    s.aboveHalf = fraction > halfUnit;
    s.half = fraction == halfUnit;
    return true;
}

// The scaled value with its last `drop` digits rounded off, half to even; `digits` is the count
// left, and a carry into one more digit moves the first digit's power up.
template <typename Drop>
std::uint64_t RoundOff(const Scaled& s, Drop drop, int digits, int& firstDigitPower) {
    std::uint64_t y = s.whole;
    bool up = s.aboveHalf || (s.half && (y & 1) != 0);
    if (drop > 0) {
        // With a constant drop the compiler divides by multiplying.
        const std::uint64_t p = kPow10[static_cast<std::size_t>(drop)];
        const std::uint64_t rest = y % p;
        y /= p;
        const std::uint64_t halfway = p / 2;
        up = rest > halfway || (rest == halfway && (!s.exact || (y & 1) != 0));
    }
    if (up) {
        ++y;
        if (y == kPow10[static_cast<std::size_t>(digits)]) {
            y /= 10;
            ++firstDigitPower;
        }
    }
    return y;
}

template <int N>
using Constant = std::integral_constant<int, N>;

// The power of ten of the first digit, and whether Scale gave one digit more than asked for.
int FirstDigitPower(const Scaled& s, int scaledFor, bool& extra) {
    extra = s.whole >= kPow10[static_cast<std::size_t>(scaledFor)];
    return s.firstDigitPower + (extra ? 1 : 0);
}

constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> t{};
    for (int i = 0; i < 100; ++i) {
        t[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        t[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return t;
}();

// y has `count` digits (a leading digit, then any); trailing zeros are dropped.
DoubleDigits FromInteger(std::uint64_t y, int count, int firstDigitPower) {
    DoubleDigits d;
    while (y % 10 == 0) {
        y /= 10;
        --count;
    }
    d.count = count;
    d.pointPosition = firstDigitPower + 1;
    char* p = d.text.data() + count;
    for (; y >= 100; y /= 100) {
        p -= 2;
        std::copy_n(kDigitPairs.data() + 2 * (y % 100), 2, p);
    }
    if (y >= 10) {
        p -= 2;
        std::copy_n(kDigitPairs.data() + 2 * y, 2, p);
    } else {
        *--p = static_cast<char>('0' + y);
    }
    return d;
}

// Reads the output of std::to_chars in scientific form ("d.ddde+XX").
DoubleDigits FromScientific(const char* first, const char* last) {
    DoubleDigits d;
    const char* p = first;
    for (; p != last && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9' && d.count < static_cast<int>(d.text.size())) {
            d.text[static_cast<std::size_t>(d.count++)] = *p;
        }
    }
    int exponent = 0;
    if (p != last) {
        ++p;
        if (p != last && *p == '+') ++p;
        std::from_chars(p, last, exponent);
    }
    d.pointPosition = exponent + 1;
    while (d.count > 0 && d.text[static_cast<std::size_t>(d.count - 1)] == '0') --d.count;
    if (d.count == 0) d.pointPosition = 0;
    return d;
}

}  // namespace

bool DoubleDigits::RoundedWhole(double magnitude, int significant, std::uint64_t& digits,
                                int& firstDigitPower) {
    significant = std::clamp(significant, 1, 17);
    Scaled s;
    if (!Scale(magnitude, significant, s)) return false;
    bool extra = false;
    firstDigitPower = FirstDigitPower(s, significant, extra);
    digits = extra ? RoundOff(s, Constant<1>{}, significant, firstDigitPower)
                   : RoundOff(s, Constant<0>{}, significant, firstDigitPower);
    return true;
}

DoubleDigits DoubleDigits::FromWhole(std::uint64_t digits, int firstDigitPower) {
    if (digits == 0) return {};
    int count = 1;
    while (count < 20 && digits >= kPow10[static_cast<std::size_t>(count)]) ++count;
    return FromInteger(digits, count, firstDigitPower);
}

DoubleDigits DoubleDigits::Rounded(double magnitude, int significant) {
    significant = std::clamp(significant, 1, 17);
    Scaled s;
    if (Scale(magnitude, significant, s)) {
        bool extra = false;
        int power = FirstDigitPower(s, significant, extra);
        const std::uint64_t y = extra ? RoundOff(s, Constant<1>{}, significant, power)
                                      : RoundOff(s, Constant<0>{}, significant, power);
        return FromInteger(y, significant, power);
    }
    std::array<char, 48> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::scientific, significant - 1);
    return FromScientific(buffer.data(), result.ptr);
}

namespace {

// The nearest candidates of 15, 16 and 17 digits, tried as the comment in Shortest says;
// Extra is 1 when Scale's whole part has 18 digits.
template <int Extra>
bool ShortestFromScaled(const Scaled& s, DoubleDigits& out) {
    // The interval of reals that read back as this double, in units of x: half an ulp either
    // side, a quarter below an exact power of two; its ends read back only when the
    // significand is even.
    const u128 ulp = kPow10Wide[static_cast<std::size_t>(s.q)] << std::max(s.e2, 0);
    const u128 above = ulp / 2;
    const bool powerOfTwo = s.m == (std::uint64_t{1} << 52) && s.e2 > -1074;
    const u128 below = powerOfTwo ? ulp / 4 : above;
    const bool endsReadBack = (s.m & 1) == 0;
    const auto inside = [&](std::uint64_t y, int digits, int power) {
        const int shift = s.q + power - digits + 1;  // the candidate is y * 10^shift / 10^q
        const u128 c = (u128{y} * kPow10[static_cast<std::size_t>(shift)]) << s.t;
        return c >= s.x ? (c - s.x < above || (c - s.x == above && endsReadBack))
                        : (s.x - c < below || (s.x - c == below && endsReadBack));
    };
    const int first = s.firstDigitPower + Extra;
    int power16 = first;
    const std::uint64_t y16 = RoundOff(s, Constant<1 + Extra>{}, 16, power16);
    if (inside(y16, 16, power16)) {
        int power15 = first;
        const std::uint64_t y15 = RoundOff(s, Constant<2 + Extra>{}, 15, power15);
        out = inside(y15, 15, power15) ? FromInteger(y15, 15, power15)
                                       : FromInteger(y16, 16, power16);
        return true;
    }
    // Below a power of two the interval is lopsided: the nearest candidate may fall outside
    // where a farther one is inside; those few go to the general routine.
    if (powerOfTwo) return false;
    int power17 = first;
    const std::uint64_t y17 = RoundOff(s, Constant<Extra>{}, 17, power17);
    out = FromInteger(y17, 17, power17);  // 17 digits always read back
    return true;
}

}  // namespace

DoubleDigits DoubleDigits::Shortest(double magnitude) {
    // Within half an ulp of the double, a candidate of up to 15 digits is the only one of its
    // length, and the nearest candidate of 16 or 17 digits is inside whenever any is. So the
    // shortest text is the nearest 16-digit one, or the nearest 15-digit one with its trailing
    // zeros dropped when that reads back too, or else the nearest 17-digit one.
    Scaled s;
    DoubleDigits d;
    if (Scale(magnitude, 17, s)) {
        bool extra = false;
        FirstDigitPower(s, 17, extra);
        if (extra ? ShortestFromScaled<1>(s, d) : ShortestFromScaled<0>(s, d)) return d;
    }
    std::array<char, 48> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::scientific);
    return FromScientific(buffer.data(), result.ptr);
}
