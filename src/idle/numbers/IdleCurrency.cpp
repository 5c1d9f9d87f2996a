#include "idle/numbers/IdleCurrency.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <span>
#include <system_error>
#include <type_traits>

#include "idle/numbers/IdleArgumentError.h"
#include "idle/numbers/IdleDivideByZeroError.h"
#include "idle/numbers/IdleFormatError.h"
#include "idle/numbers/IdleOverflowError.h"
#include "idle/numbers/NumericPicture.h"

namespace {

constexpr int kPowRange = 400;

// The largest exponent of a display form: the largest multiple of 3 an int holds.
constexpr std::int64_t kMaxDisplayExp = std::numeric_limits<std::int32_t>::max() / 3 * 3;

// 10^-22 .. 10^22 as literals: each is the double nearest the power, as a double pow gives it.
constexpr std::array<double, 45> kNearPowers = {
    1e-22, 1e-21, 1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11,
    1e-10, 1e-9,  1e-8,  1e-7,  1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,
    1e2,   1e3,   1e4,   1e5,   1e6,   1e7,   1e8,   1e9,   1e10,  1e11,  1e12,  1e13,
    1e14,  1e15,  1e16,  1e17,  1e18,  1e19,  1e20,  1e21,  1e22};

// 10^e as a double power, looked up: the hot paths (gaps of addition, display form) must not
// pay for a pow call.
double Pow10(std::int64_t e) {
    if (e >= -22 && e <= 22) return kNearPowers[static_cast<std::size_t>(e + 22)];
    static const std::array<double, 2 * kPowRange + 1> table = [] {
        std::array<double, 2 * kPowRange + 1> t{};
        for (int i = -kPowRange; i <= kPowRange; ++i) t[i + kPowRange] = std::pow(10.0, i);
        return t;
    }();
    if (e < -kPowRange || e > kPowRange) return std::pow(10.0, static_cast<double>(e));
    return table[static_cast<std::size_t>(e + kPowRange)];
}

// Exponents are carried in 64 bits while a result is built, so that no sum of two int exponents
// overflows; an amount beyond the int range keeps the nearest representable exponent.
std::int32_t ClampExp(std::int64_t e) {
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(e < lo ? lo : (e > hi ? hi : e));
}

// 10^k / 2^64 as an unevaluated sum hi + lo of two doubles (hi the double nearest it), and
// 1 / hi, for 22 <= k <= 309: above 10^22 no double power is exact, and the 2^64 keeps 10^309
// (the digit count of the largest double) finite.
struct SplitPower {
    double hi = 0.0;
    double lo = 0.0;
    double inverse = 0.0;
};

constexpr int kSplitFirst = 22;
constexpr int kSplitLast = 309;

const SplitPower& SplitPow10(int k) {
    static const std::array<SplitPower, kSplitLast - kSplitFirst + 1> table = [] {
        std::array<SplitPower, kSplitLast - kSplitFirst + 1> t{};
        double hi = 1e22 * 0x1p-64;  // exact
        double lo = 0.0;
        for (int i = 0; i < static_cast<int>(t.size()); ++i) {
            if (i > 0) {
                // Times ten in double-double: the product's rounding error is exact through fma,
                // so after 287 steps lo is still good to about 45 bits.
                const double p = hi * 10.0;
                const double err = std::fma(hi, 10.0, -p);
                const double low = lo * 10.0 + err;
                hi = p + low;
                lo = low - (hi - p);
            }
            t[static_cast<std::size_t>(i)] = {hi, lo, 1.0 / hi};
        }
        return t;
    }();
    return table[static_cast<std::size_t>(k - kSplitFirst)];
}

// Divides s (>= 1) by 10^k, with 10^(k-1) <= s < 10^k, giving the quotient nearest the exact one:
// below 10^22 the power is exact and one division rounds correctly; above it the quotient of the
// rounded power is corrected by the power's own rounding error. Dividing by ten once per digit,
// as the rule is written, would drift by several units in the last place over hundreds of steps.
void ScaleBelowOne(double& s, std::int64_t& e) {
    if (std::isinf(s)) return;  // never drops below one; left as it is rather than looping
    if (s < 10.0) {
        s /= 10.0;
        ++e;
        return;
    }
    // k from the binary exponent: floor(log10 s) is either floor((b + 1) log10 2) or one less.
    const int b = static_cast<int>((std::bit_cast<std::uint64_t>(s) >> 52) & 0x7ff) - 1023;
    int k = ((b + 1) * 1233) >> 12;
    if (s < 1e22) {
        if (s >= Pow10(k)) ++k;
        s /= Pow10(k);
        e += k;
        return;
    }
    const double t = s * 0x1p-64;  // exact: s is far from the subnormals
    const SplitPower* p = &SplitPow10(k);
    // t >= hi + lo exactly: hi is the double nearest the power, so only a tie needs lo's sign.
    if (t > p->hi || (t == p->hi && p->lo <= 0.0)) p = &SplitPow10(++k);
    const double q = t / p->hi;
    // t - q * hi is exact for a correctly rounded q; the remainder against the true power
    // corrects q by at most an ulp.
    const double remainder = std::fma(-q, p->hi, t) - q * p->lo;
    double m = q + remainder * p->inverse;
    if (m >= 1.0) {
        // Within half an ulp below 10^k: the amount is 10^k.
        m = 0.1;
        ++k;
    }
    s = m;
    e += k;
}

IdleCurrency FromScalar(double v) {
    if (!(v >= 1.0)) return {v, 0};
    std::int64_t e = 0;
    ScaleBelowOne(v, e);
    return {v, ClampExp(e)};
}

constexpr std::array<std::string_view, 4> kShortNames = {"K", "M", "B", "T"};
constexpr std::array<std::string_view, 4> kLongNamesLow = {"Thousand", "Million", "Billion",
                                                           "Trillion"};
constexpr std::array<std::string_view, 76> kLongNames = {
    "Quadrillion",
    "Quintillion",
    "Sextillion",
    "Septillion",
    "Octillion",
    "Nonillion",
    "Decillion",
    "Undecillion",
    "Duodecillion",
    "Tredecillion",
    "Quattuordecillion",
    "Quindecillion",
    "Sexdecillion",
    "Septendecillion",
    "Octodecillion",
    "Novemdecillion",
    "Vigintillion",
    "Unvigintillion",
    "Duovigintillion",
    "Trevigintillion",
    "Quattuorvigintillion",
    "Quinvigintillion",
    "Sexvigintillion",
    "Septenvigintillion",
    "Octovigintillion",
    "Novemvigintillion",
    "Trigintillion",
    "Untrigintillion",
    "Duotrigintillion",
    "Tretrigintillion",
    "Quattuortrigintillion",
    "Quintrigintillion",
    "Sextrigintillion",
    "Septentrigintillion",
    "Octotrigintillion",
    "Novemtrigintillion",
    "Quadragintillion",
    "Unquadragintillion",
    "Duoquadragintillion",
    "Trequadragintillion",
    "Quattuorquadragintillion",
    "Quinquadragintillion",
    "Sexquadragintillion",
    "Septenquadragintillion",
    "Octaquadragintillion",
    "Novemquadragintillion",
    "Quinragintillion",
    "Unquinquagintillion",
    "Duoquinquagintillion",
    "Trequinquagintillion",
    "Quattuorquinquagintillion",
    "Quinquinquagintillion",
    "Sexquinquagintillion",
    "Septenquinquagintillion",
    "Octoquinquagintillion",
    "Novemquinquagintillion",
    "Sexagintillion",
    "Unsexagintillion",
    "Duosexagintillion",
    "Tresexagintillion",
    "Quattuorsexagintillion",
    "Quinsexagintillion",
    "Sexsexagintillion",
    "Septsexagintillion",
    "Octosexagintillion",
    "Novemsexagintillion",
    "Septuagintillion",
    "Unseptuagintillion",
    "Duoseptuagintillion",
    "Treseptuagintillion",
    "Quattuorseptuagintillion",
    "Quinseptuagintillion",
    "Sexseptuagintillion",
    "Septseptuagintillion",
    "Octoseptuagintillion",
    "Novemseptuagintillion",
};

void AppendInt(std::string& out, std::int64_t value) {
    std::array<char, 24> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    out.append(buffer.data(), end);
}

// The suffix of a display exponent, written into `buffer`.
std::string_view ShortSuffix(std::int32_t e, std::array<char, 16>& buffer) {
    if (e < 3) return {};
    if (e <= 12) return kShortNames[static_cast<std::size_t>(e / 3 - 1)];
    if (e <= 480) {
        const int k = (e - 15) / 3;
        buffer[0] = static_cast<char>('a' + k / 26);
        buffer[1] = static_cast<char>('a' + k % 26);
        return {buffer.data(), 2};
    }
    buffer[0] = '+';
    buffer[1] = 'e';
    const char* end = std::to_chars(buffer.data() + 2, buffer.data() + buffer.size(), e).ptr;
    return {buffer.data(), static_cast<std::size_t>(end - buffer.data())};
}

// The suffix of a display exponent: K/M/B/T, two letters "aa".."fz", then "+e" and the digits.
void AppendShortSuffix(std::string& out, std::int32_t e) {
    if (e < 3) return;
    if (e <= 12) {
        out.append(kShortNames[static_cast<std::size_t>(e / 3 - 1)]);
    } else if (e <= 480) {
        const int k = (e - 15) / 3;
        out.push_back(static_cast<char>('a' + k / 26));
        out.push_back(static_cast<char>('a' + k % 26));
    } else {
        out.append("+e");
        AppendInt(out, e);
    }
}

std::string_view Trim(std::string_view s) {
    const auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

double ParseDouble(std::string_view text) {
    std::string_view s = Trim(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s == "Infinity") return negative ? -HUGE_VAL : HUGE_VAL;
    if (s == "NaN") return std::numeric_limits<double>::quiet_NaN();
    // from_chars alone would also take "inf", "nan" and hexadecimal-free forms such as "1e5";
    // only plain decimal numbers are written by this type, so only those are read.
    const bool plain =
        !s.empty() && (std::isdigit(static_cast<unsigned char>(s.front())) || s.front() == '.');
    double value = 0.0;
    const auto result =
        std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    if (!plain || result.ec != std::errc() || result.ptr != s.data() + s.size()) {
        throw IdleFormatError("not a number: \"" + std::string(text) + "\"");
    }
    return negative ? -value : value;
}

std::int32_t ParseInt(std::string_view text) {
    std::string_view s = Trim(text);
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && s.front() == '-') s = {};
    }
    std::int32_t value = 0;
    const auto result = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || result.ec != std::errc() || result.ptr != s.data() + s.size()) {
        throw IdleFormatError("not an integer exponent: \"" + std::string(text) + "\"");
    }
    return value;
}

// Range test then truncation toward zero; NaN has no integer value and is out of range too.
// A real value that passes the test but equals 2^63 or 2^64 yields the type's largest value.
template <typename T>
T ConvertOut(const IdleCurrency& c, double lo, double hi, bool zeroShortcut, const char* name) {
    if (zeroShortcut && c.Value == 0.0) return 0;
    const double r = c.RealValue();
    if (!(r >= lo && r <= hi)) {
        throw IdleOverflowError(std::string("amount is out of range for ") + name);
    }
    if (r >= static_cast<double>(std::numeric_limits<T>::max())) {
        return std::numeric_limits<T>::max();
    }
    return static_cast<T>(r);
}

}  // namespace

IdleCurrency::IdleCurrency(bool value) : Value(value ? 1.0 : 0.0), Exp(0) {}
IdleCurrency::IdleCurrency(std::uint8_t value) : IdleCurrency(FromScalar(value)) {}
IdleCurrency::IdleCurrency(char16_t value) : IdleCurrency(FromScalar(value)) {}
IdleCurrency::IdleCurrency(std::uint16_t value) : IdleCurrency(FromScalar(value)) {}
IdleCurrency::IdleCurrency(std::uint32_t value) : IdleCurrency(FromScalar(value)) {}
IdleCurrency::IdleCurrency(std::uint64_t value)
    : IdleCurrency(FromScalar(static_cast<double>(value))) {}
IdleCurrency::IdleCurrency(std::int8_t value) : IdleCurrency(FromScalar(value)) {}
IdleCurrency::IdleCurrency(std::int16_t value) : IdleCurrency(FromScalar(value)) {}
IdleCurrency::IdleCurrency(std::int32_t value) : IdleCurrency(FromScalar(value)) {}
IdleCurrency::IdleCurrency(std::int64_t value)
    : IdleCurrency(FromScalar(static_cast<double>(value))) {}
IdleCurrency::IdleCurrency(float value) : IdleCurrency(FromScalar(value)) {}
IdleCurrency::IdleCurrency(double value) : IdleCurrency(FromScalar(value)) {}
IdleCurrency::IdleCurrency(const MyCurrency::Decimal& value)
    : IdleCurrency(FromScalar(value.ToDouble())) {}

void IdleCurrency::ConvertFromDouble(double value) { *this = FromScalar(value); }

IdleCurrency IdleCurrency::NormaliseLarge(double s, std::int64_t e) {
    ScaleBelowOne(s, e);
    return {s, ClampExp(e)};
}

void IdleCurrency::ThrowDivideByZero() { throw IdleDivideByZeroError("amount divided by zero"); }

void IdleCurrency::Simplify() { *this = Normalised(Value, Exp); }

IdleCurrency IdleCurrency::Abs(const IdleCurrency& value) {
    return {std::fabs(value.Value), value.Exp};
}

double IdleCurrency::RealValue() const {
    if (Exp >= 308) return std::numeric_limits<double>::max();
    return Pow10(Exp) * Value;
}

float IdleCurrency::GetFloat() const { return static_cast<float>(Value * Pow10(Exp)); }

IdleCurrency IdleCurrency::Format() {
    *this = Format(*this);
    return *this;
}

IdleCurrency IdleCurrency::Format(const IdleCurrency& a) {
    double v = a.Value;
    std::int64_t e = a.Exp;
    if (v >= 0.1 && v < 1.0 && e >= 6) {
        // Normal form: the loop below always runs exactly three times (two steps stay below
        // 100, the third reaches it), so it is unrolled for the common case.
        static constexpr std::array<double, 3> kStep = {1.0, 10.0, 100.0};
        v = v * 10.0 * 10.0 * 10.0;
        std::int32_t exp = a.Exp - 3;
        const std::int32_t r = exp % 3;
        v *= kStep[static_cast<std::size_t>(r)];
        exp -= r;
        if (v >= 1000.0) {
            v /= 1000.0;
            exp += 3;  // exp is at most a.Exp here, so this cannot overflow
        }
        return {v, exp};
    }
    double m = 0.0;
    if (v < 1.0 && e <= 3) {
        m = Pow10(e) * v;
    } else {
        while (v < 100.0 && e > 3) {
            // Zero and -infinity no longer change, so the remaining steps are skipped rather
            // than counted down one by one.
            if (v == 0.0 || std::isinf(v)) {
                e = 3;
                break;
            }
            v *= 10.0;
            --e;
        }
        if (e <= 2) {
            m = v * Pow10(e);
        } else {
            // Multiplying by 10^0 = 1 is exact, so the remainder needs no branch.
            const std::int64_t r = e % 3;
            v *= Pow10(r);
            e -= r;
            // At the largest multiple of 3 an int holds the mantissa stays above 1000: the
            // exponent of a display form is always a multiple of 3.
            if (v >= 1000.0 && e + 3 <= kMaxDisplayExp) {
                v /= 1000.0;
                e += 3;
            }
            return {v, ClampExp(e)};
        }
    }
    if (m >= 1000.0) return {m / 1000.0, 3};
    return {m, 0};
}

namespace {

bool InNormalForm(double v) { return (v >= 0.1 && v < 1.0) || (v <= -0.1 && v > -1.0) || v == 0.0; }

int SignOf(double v) { return (v > 0.0) - (v < 0.0); }

}  // namespace

int IdleCurrency::CompareOtherShapes(const IdleCurrency& left, const IdleCurrency& right) {
    if (InNormalForm(left.Value) && InNormalForm(right.Value)) {
        // Normal forms order by sign, then exponent (reversed below zero), then mantissa.
        const int ls = SignOf(left.Value);
        const int rs = SignOf(right.Value);
        if (ls != rs) return ls < rs ? -1 : 1;
        if (ls == 0) return 0;
        if (left.Exp != right.Exp) return (left.Exp < right.Exp) == (ls > 0) ? -1 : 1;
        return SignOf(left.Value - right.Value);
    }
    const IdleCurrency l = Format(left);
    const IdleCurrency r = Format(right);
    if (l.Value == 0.0 && r.Value == 0.0) return 0;
    const bool leftNegative = l.Value < 0.0;
    const bool rightNegative = r.Value < 0.0;
    if (!leftNegative && rightNegative) return 1;
    if (leftNegative && !rightNegative) return -1;
    if (l.Exp != r.Exp) {
        const bool leftHigher = l.Exp > r.Exp;
        return (leftHigher != leftNegative) ? 1 : -1;
    }
    return static_cast<int>(l.Value > r.Value) - static_cast<int>(l.Value < r.Value);
}

int IdleCurrency::Compare(const IdleCurrency& left, const IdleOperand& right) {
    return std::visit(
        [&left](const auto& operand) -> int {
            using T = std::decay_t<decltype(operand)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                throw IdleArgumentError("comparison with a missing operand");
            } else if constexpr (std::is_same_v<T, UnsupportedOperand>) {
                throw IdleArgumentError("cannot compare an amount with " +
                                        std::string(operand.typeName));
            } else if constexpr (std::is_same_v<T, IdleCurrency>) {
                return Compare(left, operand);
            } else {
                return Compare(left, IdleCurrency(operand));
            }
        },
        right);
}

bool IdleCurrency::Equals(const IdleCurrency& other) const {
    const bool sameValue = Value == other.Value || (std::isnan(Value) && std::isnan(other.Value));
    return sameValue && Exp == other.Exp;
}

bool IdleCurrency::Equals(const IdleOperand& other) const {
    const auto* c = std::get_if<IdleCurrency>(&other);
    return c != nullptr && Equals(*c);
}

std::int32_t IdleCurrency::GetHashCode() const {
    const auto bits = std::bit_cast<std::uint64_t>(Value);
    const auto mantissaHash =
        static_cast<std::uint32_t>(bits) ^ static_cast<std::uint32_t>(bits >> 32);
    return static_cast<std::int32_t>(mantissaHash ^ static_cast<std::uint32_t>(Exp));
}

std::string IdleCurrency::ToShortString(std::string_view format) {
    Format();
    if (Value < 0.001 && Exp == 0) return "0";
    std::array<char, 16> suffix{};
    return NumericPicture::Format(Value, format, ShortSuffix(Exp, suffix));
}

std::size_t IdleCurrency::WriteShortString(std::string_view format, std::span<char> out) {
    Format();
    if (Value < 0.001 && Exp == 0) {
        if (!out.empty()) out[0] = '0';
        return 1;
    }
    std::array<char, 16> suffix{};
    return NumericPicture::Write(Value, format, ShortSuffix(Exp, suffix), out);
}

std::string IdleCurrency::ToShortStringRound(bool isRound) {
    Format();
    if (Value < 0.001 && Exp == 0) return "0";
    std::array<char, 16> suffix{};
    return NumericPicture::Format(Value, isRound && Exp < 3 ? "#0" : "#.##",
                                  ShortSuffix(Exp, suffix));
}

std::string IdleCurrency::GetShortStringSuffix(std::string_view /*format*/) {
    Format();
    std::string text;
    AppendShortSuffix(text, Exp);
    return text;
}

std::string IdleCurrency::ToLongString() {
    Format();
    if (Value < 0.001 && Exp == 0) return "0";
    std::string text = NumericPicture::Format(Value, "#.##");
    if (Exp < 3) return text;
    if (Exp <= 12) {
        text.push_back(' ');
        text.append(kLongNamesLow[static_cast<std::size_t>(Exp / 3 - 1)]);
    } else if (Exp <= 240) {
        text.push_back(' ');
        text.append(kLongNames[static_cast<std::size_t>((Exp - 15) / 3)]);
    } else {
        text.append("+e");
        AppendInt(text, Exp);
    }
    return text;
}

std::string IdleCurrency::ToExponentForm() {
    Format();
    if (Value < 0.001 && Exp == 0) return "0";
    std::string text = NumericPicture::Format(Value, "#.##");
    if (Exp >= 3) {
        text.append("+e");
        AppendInt(text, Exp);
    }
    return text;
}

std::string IdleCurrency::GetStringForSave() const {
    std::array<char, kSaveTextMax> text;
    return std::string(text.data(), WriteStringForSave(text));
}

std::size_t IdleCurrency::WriteStringForSave(std::span<char, kSaveTextMax> out) const {
    // Fifteen significant digits lose nothing a player can see, and a double read back from
    // them writes the same fifteen again, so saving a loaded amount never drifts.
    // At the very top of the double range fifteen digits round up past the largest double and
    // would not read back at all; there the shortest exact form is written.
    const std::span<char, NumericPicture::kGeneralMax> number =
        out.first<NumericPicture::kGeneralMax>();
    std::size_t n = std::fabs(Value) > 1.7976931348623e308
                        ? NumericPicture::WriteRoundTrip(Value, number)
                        : NumericPicture::WriteGeneral(Value, 15, number);
    out[n++] = ',';
    // A comma, a sign and ten digits always fit after the longest number.
    static_assert(kSaveTextMax >= NumericPicture::kGeneralMax + 12);
    return static_cast<std::size_t>(
        std::to_chars(out.data() + n, out.data() + out.size(), Exp).ptr - out.data());
}

void IdleCurrency::SetValueFromString(std::string_view text) {
    const std::size_t comma = text.find(',');
    Value = ParseDouble(text.substr(0, comma));
    if (comma == std::string_view::npos) {
        Exp = 0;
        return;
    }
    const std::string_view rest = text.substr(comma + 1);
    Exp = ParseInt(rest.substr(0, rest.find(',')));
}

IdleCurrency::operator std::uint8_t() const {
    return ConvertOut<std::uint8_t>(*this, 0.0, 255.0, true, "byte");
}
IdleCurrency::operator char16_t() const {
    return ConvertOut<char16_t>(*this, 0.0, 65535.0, true, "char");
}
IdleCurrency::operator std::int16_t() const {
    return ConvertOut<std::int16_t>(*this, -32768.0, 32767.0, true, "short");
}
IdleCurrency::operator std::uint16_t() const {
    return ConvertOut<std::uint16_t>(*this, 0.0, 65535.0, true, "ushort");
}
IdleCurrency::operator std::int32_t() const {
    return ConvertOut<std::int32_t>(*this, -2147483648.0, 2147483647.0, true, "int");
}
IdleCurrency::operator std::uint32_t() const {
    return ConvertOut<std::uint32_t>(*this, 0.0, 4294967295.0, true, "uint");
}
IdleCurrency::operator std::int64_t() const {
    return ConvertOut<std::int64_t>(*this, -9.223372036854776e18, 9.223372036854776e18, true,
                                    "long");
}
IdleCurrency::operator std::uint64_t() const {
    return ConvertOut<std::uint64_t>(*this, 0.0, 1.8446744073709552e19, false, "ulong");
}

IdleCurrency::operator float() const {
    if (Value == 0.0) return 0.0f;
    if (Exp >= 38) throw IdleOverflowError("amount is out of range for float");
    return static_cast<float>(RealValue());
}

IdleCurrency::operator double() const {
    if (Value == 0.0) return 0.0;
    if (Exp >= 308) throw IdleOverflowError("amount is out of range for double");
    return RealValue();
}

// Scalar operands are converted by the rule of their own type, then the core operation runs.
IdleCurrency operator+(const IdleCurrency& a, float b) {
    return IdleCurrency::Add(a, IdleCurrency(b));
}
IdleCurrency operator+(float a, const IdleCurrency& b) {
    return IdleCurrency::Add(IdleCurrency(a), b);
}
IdleCurrency operator+(double a, const IdleCurrency& b) {
    return IdleCurrency::Add(IdleCurrency(a), b);
}
IdleCurrency operator+(std::int64_t a, const IdleCurrency& b) {
    return IdleCurrency::Add(IdleCurrency(a), b);
}
IdleCurrency operator+(const IdleCurrency& a, std::int32_t b) {
    return IdleCurrency::Add(a, IdleCurrency(b));
}
IdleCurrency operator+(std::int32_t a, const IdleCurrency& b) {
    return IdleCurrency::Add(IdleCurrency(a), b);
}

IdleCurrency operator-(const IdleCurrency& a, float b) {
    return IdleCurrency::Subtract(a, IdleCurrency(b));
}
IdleCurrency operator-(float a, const IdleCurrency& b) {
    return IdleCurrency::Subtract(IdleCurrency(a), b);
}
IdleCurrency operator-(double a, const IdleCurrency& b) {
    return IdleCurrency::Subtract(IdleCurrency(a), b);
}
IdleCurrency operator-(std::int64_t a, const IdleCurrency& b) {
    return IdleCurrency::Subtract(IdleCurrency(a), b);
}
IdleCurrency operator-(const IdleCurrency& a, std::int32_t b) {
    return IdleCurrency::Subtract(a, IdleCurrency(b));
}
IdleCurrency operator-(std::int32_t a, const IdleCurrency& b) {
    return IdleCurrency::Subtract(IdleCurrency(a), b);
}

IdleCurrency operator*(const IdleCurrency& a, float b) {
    return IdleCurrency::Multiply(a, IdleCurrency(b));
}
IdleCurrency operator*(float a, const IdleCurrency& b) {
    return IdleCurrency::Multiply(IdleCurrency(a), b);
}
IdleCurrency operator*(double a, const IdleCurrency& b) {
    return IdleCurrency::Multiply(IdleCurrency(a), b);
}
IdleCurrency operator*(std::int64_t a, const IdleCurrency& b) {
    return IdleCurrency::Multiply(IdleCurrency(a), b);
}
IdleCurrency operator*(const IdleCurrency& a, std::int32_t b) {
    return IdleCurrency::Multiply(a, IdleCurrency(b));
}
IdleCurrency operator*(std::int32_t a, const IdleCurrency& b) {
    return IdleCurrency::Multiply(IdleCurrency(a), b);
}

IdleCurrency operator/(const IdleCurrency& a, float b) {
    return IdleCurrency::Divide(a, IdleCurrency(b));
}
IdleCurrency operator/(float a, const IdleCurrency& b) {
    return IdleCurrency::Divide(IdleCurrency(a), b);
}
IdleCurrency operator/(double a, const IdleCurrency& b) {
    return IdleCurrency::Divide(IdleCurrency(a), b);
}
IdleCurrency operator/(std::int64_t a, const IdleCurrency& b) {
    return IdleCurrency::Divide(IdleCurrency(a), b);
}
IdleCurrency operator/(const IdleCurrency& a, std::int32_t b) {
    return IdleCurrency::Divide(a, IdleCurrency(b));
}
IdleCurrency operator/(std::int32_t a, const IdleCurrency& b) {
    return IdleCurrency::Divide(IdleCurrency(a), b);
}
