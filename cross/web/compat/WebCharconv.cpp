/*
 * Turns float and double values into text and back, with the results and error codes of the
 * standard charconv calls, on top of snprintf, strtof and strtod. Writing goes from ToChars to
 * ShortestTo or PrecisionTo, which build the whole text in a string and hand it to Put for the
 * bounds check and the copy. Shortest forms come from FindShortest, which tries longer and longer
 * digit strings until one reads back as the same value. Reading goes through Parse, which checks
 * the syntax itself and leaves only the conversion to the C library. The functions share no state
 * of their own.
 */
#include "WebCharconv.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

namespace webcompat {
namespace {

// The shortest decimal form of a finite, non-negative value: its significant digits (no
// trailing zeros beyond the first) and the power of ten of the first one.
struct Shortest {
    // No point is stored: it belongs after the first digit, so 0.00123 is digits "123" with
    // exponent -3. An empty string is Step's sign that it has no result.
    std::string digits;
    int exponent = 0;
};

// A float is read with strtof, not with strtod and a cast, because rounding first to double and
// then to float can land on a different float.
template <class T>
T ReadBack(const char* text) {
    if constexpr (std::is_same_v<T, float>)
        return std::strtof(text, nullptr);
    else
        return std::strtod(text, nullptr);
}

// Splits printf's "d.ddde±X" into digits and exponent.
Shortest SplitScientific(const char* text) {
    Shortest s;
    const char* p = text;
    // The loop stops at nothing but an 'e', so the text must come from %e and a finite value;
    // "inf" would run past its end.
    for (; *p != 'e'; ++p)
        if (*p != '.') s.digits.push_back(*p);
    // atoi takes the sign and the leading zero as they are: "+05" gives 5, "-07" gives -7.
    s.exponent = std::atoi(p + 1);
    return s;
}

// "d.ddd" of the digits (appended, not concatenated: GCC 12 warns falsely on "." + string).
std::string Mantissa(const Shortest& s) {
    std::string text = s.digits.substr(0, 1);
    if (s.digits.size() > 1) text.append(".").append(s.digits, 1);
    return text;
}

// Rebuilds text that strtof and strtod can read, so that a stepped digit string can be tested:
// "125" with exponent 3 becomes "1.25e3".
std::string Join(const Shortest& s) {
    return Mantissa(s).append("e").append(std::to_string(s.exponent));
}

// The digit string one unit in its last place up or down, the exponent moving with a carry.
Shortest Step(Shortest s, int direction) {
    int i = static_cast<int>(s.digits.size()) - 1;
    // Upwards, trailing nines turn to zeros and the carry goes left: "129" becomes "130". If all
    // were nines, "999" becomes "1000", cut back to "100" with the exponent one higher, so the
    // length stays the same.
    if (direction > 0) {
        while (i >= 0 && s.digits[static_cast<std::size_t>(i)] == '9')
            s.digits[static_cast<std::size_t>(i--)] = '0';
        if (i < 0) {
            s.digits.insert(s.digits.begin(), '1');
            s.digits.pop_back();
            ++s.exponent;
        } else {
            ++s.digits[static_cast<std::size_t>(i)];
        }
    } else {
        // Downwards, the borrow turns trailing zeros to nines: "100" becomes "099". The leading
        // zero is then dropped, a nine is added at the end and the exponent falls by one, which
        // gives "999".
        while (i >= 0 && s.digits[static_cast<std::size_t>(i)] == '0')
            s.digits[static_cast<std::size_t>(i--)] = '9';
        if (i < 0) return {};
        --s.digits[static_cast<std::size_t>(i)];
        if (s.digits[0] == '0') {
            // A single "1" stepped down leaves no significant digit, so it is given up as empty.
            if (s.digits.size() == 1) return {};
            s.digits.erase(0, 1);
            s.digits.push_back('9');
            --s.exponent;
        }
    }
    return s;
}

// Expects a finite value above zero. Lengths are tried from one digit up, so the first that reads
// back is the shortest: 1234.5 fails as 1e+03, 1.2e+03, 1.23e+03 and 1.234e+03 (or its rounded
// equal), then succeeds as 1.2345e+03.
template <class T>
Shortest FindShortest(T value) {
    constexpr int kMaxDigits = std::numeric_limits<T>::max_digits10;
    char buffer[64];
    for (int digits = 1; digits <= kMaxDigits; ++digits) {
        // The cast to double is exact for a float, so printf rounds the true value; the precision
        // counts digits after the point, hence one less than the length wanted.
        std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, static_cast<double>(value));
        Shortest s = SplitScientific(buffer);
        if (ReadBack<T>(buffer) == value) {
            while (s.digits.size() > 1 && s.digits.back() == '0') s.digits.pop_back();
            return s;
        }
        // Just above a power of two the values below are twice as dense as those above, so
        // the nearest string of this length may miss while its neighbour reads back.
        for (int direction : {1, -1}) {
            const Shortest n = Step(s, direction);
            if (!n.digits.empty() && ReadBack<T>(Join(n).c_str()) == value) {
                Shortest found = n;
                while (found.digits.size() > 1 && found.digits.back() == '0')
                    found.digits.pop_back();
                return found;
            }
        }
    }
    // max_digits10 digits are enough to tell any two values of T apart, so this is a fallback for
    // the loop above.
    std::snprintf(buffer, sizeof buffer, "%.*e", kMaxDigits - 1, static_cast<double>(value));
    return SplitScientific(buffer);
}

// The exponent has a sign and at least two digits, as printf writes it: e+05, e-07, e+100.
std::string ScientificText(const Shortest& s) {
    std::string text = Mantissa(s);
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "e%c%02d", s.exponent < 0 ? '-' : '+',
                  std::abs(s.exponent));
    return text + exponent;
}

// `magnitude` is the value the digits stand for: a whole number is written with all of its
// digits, exactly (1e23 is 99999999999999991611392), as printf's %.0f writes it.
std::string FixedText(const Shortest& s, double magnitude) {
    const int count = static_cast<int>(s.digits.size());
    // The first digit stands at place -exponent after the point, so one zero fewer goes before it:
    // "123" with exponent -3 gives "0.00123".
    if (s.exponent < 0)
        return std::string("0.")
            .append(static_cast<std::size_t>(-s.exponent - 1), '0')
            .append(s.digits);
    if (s.exponent + 1 >= count) {
        // A whole number has about exponent + 1 digits; the rest is room for snprintf's
        // terminating null and some spare. The resize below then cuts the text to the length
        // really written.
        std::string text(static_cast<std::size_t>(s.exponent) + 8, '\0');
        const int n = std::snprintf(text.data(), text.size(), "%.0f", magnitude);
        text.resize(static_cast<std::size_t>(n));
        return text;
    }
    // The point falls inside the digits: "12345" with exponent 2 splits after three of them into
    // "123.45".
    return s.digits.substr(0, static_cast<std::size_t>(s.exponent + 1))
        .append(".")
        .append(s.digits, static_cast<std::size_t>(s.exponent + 1));
}

// Copies all or nothing: if the text does not fit, the buffer is left untouched and the result
// points at last. No terminating null is added, so callers must use the returned pointer as the
// end.
std::to_chars_result Put(char* first, char* last, const std::string& text) {
    if (static_cast<std::size_t>(last - first) < text.size())
        return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc{}};
}

// "inf", "-inf", "nan", "-nan": the texts of values that have no digits.
bool NonFinite(double value, std::string& text) {
    // The text is changed only when the answer is true.
    if (std::isfinite(value)) return false;
    text = std::signbit(value) ? "-" : "";
    text += std::isnan(value) ? "nan" : "inf";
    return true;
}

template <class T>
std::to_chars_result ShortestTo(char* first, char* last, T value, std::chars_format format,
                                bool plain) {
    std::string text;
    if (NonFinite(static_cast<double>(value), text)) return Put(first, last, text);
    // signbit also sees the sign of negative zero, which a comparison with 0 would miss: -0.0
    // gives "-0", or "-0e+00" in scientific form. From here on the digits are made from the
    // absolute value.
    text = std::signbit(value) ? "-" : "";
    if (value == 0) {
        const Shortest zero{"0", 0};
        return Put(first, last,
                   text + (format == std::chars_format::scientific ? ScientificText(zero)
                                                                   : FixedText(zero, 0)));
    }
    const Shortest s = FindShortest(std::fabs(value));
    const double magnitude = std::fabs(static_cast<double>(value));
    if (plain) {
        // The shorter of the two forms, fixed on a tie.
        const std::string fixed = FixedText(s, magnitude), scientific = ScientificText(s);
        // 100000 is written "1e+05" (five characters against six), while 10000 ties at five and
        // stays "10000".
        return Put(first, last, text + (scientific.size() < fixed.size() ? scientific : fixed));
    }
    switch (format) {
        case std::chars_format::scientific:
            return Put(first, last, text + ScientificText(s));
        case std::chars_format::fixed:
            return Put(first, last, text + FixedText(s, magnitude));
        // 123456 has exponent 5 and stays fixed; 1234567 has exponent 6 and becomes
        // "1.234567e+06".
        case std::chars_format::general: {
            // printf's %g with its precision left out (6): fixed while -4 <= exponent < 6,
            // each form with the shortest digits.
            const bool fixed = s.exponent >= -4 && s.exponent < 6;
            return Put(first, last, text + (fixed ? FixedText(s, magnitude) : ScientificText(s)));
        }
        default:
            break;
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%a", static_cast<double>(std::fabs(value)));
    // %a starts with "0x", which charconv leaves out. The value has no sign here, so the prefix is
    // exactly the first two characters: 1.5 gives "1.8p+0".
    return Put(first, last, text + (buffer + 2));
}

template <class T>
std::to_chars_result PrecisionTo(char* first, char* last, T value, std::chars_format format,
                                 int precision) {
    // A negative precision counts as none given, so the shortest digits are used in the same
    // format.
    if (precision < 0) return ShortestTo(first, last, value, format, false);
    const char* spec = format == std::chars_format::scientific ? "%.*e"
                       : format == std::chars_format::fixed    ? "%.*f"
                       : format == std::chars_format::general  ? "%.*g"
                                                               : "%.*a";
    const double v = static_cast<double>(value);
    // The first snprintf only measures, since a large value or precision can need any length. The
    // second writes into a string with one extra place for the null, which pop_back then removes.
    const int size = std::snprintf(nullptr, 0, spec, precision, v);
    if (size < 0) return {last, std::errc::value_too_large};
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(text.data(), text.size(), spec, precision, v);
    text.pop_back();
    if (format == std::chars_format::hex) {
        const std::size_t x = text.find('x');
        // The sign may stand before "0x", so the prefix is found by its 'x': "-0x1.8p+0" becomes
        // "-1.8p+0". Infinities and NaNs have no 'x' and pass unchanged.
        if (x != std::string::npos) text.erase(x - 1, 2);
    }
    return Put(first, last, text);
}

bool Digit(char c) { return c >= '0' && c <= '9'; }

// The word must be given in lower case; only ASCII capitals in the input are folded, whatever the
// locale.
bool StartsWithNoCase(const char* p, const char* last, const char* word) {
    for (; *word != '\0'; ++p, ++word) {
        if (p == last) return false;
        const char c = *p >= 'A' && *p <= 'Z' ? static_cast<char>(*p - 'A' + 'a') : *p;
        if (c != *word) return false;
    }
    return true;
}

// On success the result points just past the text used. Invalid input returns first, and value is
// written only on success.
template <class T>
std::from_chars_result Parse(const char* first, const char* last, T& value,
                             std::chars_format format) {
    const char* p = first;
    const bool negative = p != last && *p == '-';
    if (negative) ++p;
    if (StartsWithNoCase(p, last, "inf")) {
        // Both spellings are accepted, the longer one first: "infinite" uses only its first three
        // characters.
        p += StartsWithNoCase(p, last, "infinity") ? 8 : 3;
        value = negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
        return {p, std::errc{}};
    }
    if (StartsWithNoCase(p, last, "nan")) {
        p += 3;
        // An optional "(chars)" of letters, digits and underscores belongs to the NaN.
        if (p != last && *p == '(') {
            const char* q = p + 1;
            while (q != last &&
                   (Digit(*q) || *q == '_' || (*q >= 'a' && *q <= 'z') || (*q >= 'A' && *q <= 'Z')))
                ++q;
            // Without the closing parenthesis, only "nan" itself is taken and the rest is left to
            // the caller.
            if (q != last && *q == ')') p = q + 1;
        }
        value =
            negative ? -std::numeric_limits<T>::quiet_NaN() : std::numeric_limits<T>::quiet_NaN();
        return {p, std::errc{}};
    }
    if (format == std::chars_format::hex) return {first, std::errc::invalid_argument};
    const char* digitsBegin = p;
    bool nonZero = false;
    // Digits on both sides of the point count together, so "5." and ".5" are numbers but "." is
    // not. Leading spaces and a plus sign also end here with no digits and are refused.
    int digits = 0;
    for (; p != last && Digit(*p); ++p, ++digits) nonZero = nonZero || *p != '0';
    if (p != last && *p == '.') {
        ++p;
        for (; p != last && Digit(*p); ++p, ++digits) nonZero = nonZero || *p != '0';
    }
    if (digits == 0) return {first, std::errc::invalid_argument};
    // The general format includes the scientific bit, so there an exponent is allowed but not
    // required; with fixed, "1.5e3" stops before the 'e' and gives 1.5.
    const bool exponentAllowed = (format & std::chars_format::scientific) != std::chars_format{};
    const bool exponentRequired = format == std::chars_format::scientific;
    bool hasExponent = false;
    if (exponentAllowed && p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) ++q;
        // An 'e' with no digit after it is not part of the number: "1e+" reads as 1 with the
        // pointer at the 'e', or is invalid where an exponent is required.
        if (q != last && Digit(*q)) {
            while (q != last && Digit(*q)) ++q;
            p = q;
            hasExponent = true;
        }
    }
    if (exponentRequired && !hasExponent) return {first, std::errc::invalid_argument};
    // strtod reads the same syntax once the sign is ours; the copy ends where we ended.
    std::string text(negative ? "-" : "");
    // The input range need not end in a null, which strtod relies on, so the accepted part is
    // copied.
    text.append(digitsBegin, p);
    errno = 0;
    const T result = ReadBack<T>(text.c_str());
    // Overflow to infinity and underflow to zero are out of range; a subnormal is a value.
    if (std::isinf(result) || (result == 0 && nonZero)) return {p, std::errc::result_out_of_range};
    // A zero gets here only if every mantissa digit was zero: "0.00" is stored, while "1e-999" was
    // turned away above with value unchanged.
    value = result;
    return {p, std::errc{}};
}

}  // namespace

// The general format matters here only for zero, which it makes "0"; other finite values take the
// shorter form. Float has its own overload because the search must read back as float: 0.1f gives
// "0.1", but widened to double it would need many more digits.
std::to_chars_result ToChars(char* first, char* last, float value) {
    return ShortestTo(first, last, value, std::chars_format::general, true);
}
std::to_chars_result ToChars(char* first, char* last, double value) {
    return ShortestTo(first, last, value, std::chars_format::general, true);
}
std::to_chars_result ToChars(char* first, char* last, float value, std::chars_format format) {
    return ShortestTo(first, last, value, format, false);
}
std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format format) {
    return ShortestTo(first, last, value, format, false);
}
std::to_chars_result ToChars(char* first, char* last, float value, std::chars_format format,
                             int precision) {
    return PrecisionTo(first, last, value, format, precision);
}
std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format format,
                             int precision) {
    return PrecisionTo(first, last, value, format, precision);
}
std::from_chars_result FromChars(const char* first, const char* last, float& value,
                                 std::chars_format format) {
    return Parse(first, last, value, format);
}
std::from_chars_result FromChars(const char* first, const char* last, double& value,
                                 std::chars_format format) {
    return Parse(first, last, value, format);
}

}  // namespace webcompat
