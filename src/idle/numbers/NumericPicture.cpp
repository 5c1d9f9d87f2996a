/*
 * Turns numbers into text, either by a picture of 0, # and literal characters or in a general or
 * round-trip form. Finite doubles go through std::to_chars in scientific form and ready-made
 * digits are copied in; both end up as Digits, a run of significant digits with a point position.
 * Layout then reads the picture, rounds the digits and writes prefix, number and remaining
 * literals, while GeneralLayout chooses between plain and E notation. Picture rounding works on
 * decimal characters, not on the double, and the functions share no state.
 */
#include "idle/numbers/NumericPicture.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace {

// What a picture asks for, found in one pass; literals stay in the picture text and are written
// from it, so formatting never copies the picture.
struct PictureLayout {
    // Index of the first unescaped 0, # or point, where the number goes; npos when there is none.
    std::size_t firstPlaceholder = std::string_view::npos;
    // Counted from the first 0 up to the point, so ##0 gives 1 and 0## gives 3.
    int minIntegerDigits = 0;
    int decimals = 0;
    // Place of the last 0 after the point: 0.0# gives 1, 0.#0 gives 2.
    int minDecimals = 0;
};

bool IsPlaceholder(char c) { return c == '0' || c == '#'; }

PictureLayout ReadPicture(std::string_view picture) {
    PictureLayout layout;
    bool afterPoint = false;
    bool integerZeroSeen = false;
    for (std::size_t i = 0; i < picture.size(); ++i) {
        const char c = picture[i];
        if (c == '\\') {
            // Steps over the escaped character so that it cannot count as a placeholder or as the
            // point.
            ++i;
            continue;
        }
        if (c == '.' && !afterPoint) {
            afterPoint = true;
            if (layout.firstPlaceholder == std::string_view::npos) layout.firstPlaceholder = i;
            continue;
        }
        if (!IsPlaceholder(c)) continue;
        if (layout.firstPlaceholder == std::string_view::npos) layout.firstPlaceholder = i;
        if (afterPoint) {
            ++layout.decimals;
            if (c == '0') layout.minDecimals = layout.decimals;
        } else {
            integerZeroSeen = integerZeroSeen || c == '0';
            if (integerZeroSeen) ++layout.minIntegerDigits;
        }
    }
    return layout;
}

// Writes the literal characters of picture[from, to), skipping placeholders and the point.
void AppendLiterals(std::string& out, std::string_view picture, std::size_t from, std::size_t to,
                    bool skipNumberChars) {
    bool pointSeen = false;
    for (std::size_t i = from; i < to && i < picture.size(); ++i) {
        const char c = picture[i];
        if (c == '\\') {
            if (i + 1 < picture.size()) out.push_back(picture[++i]);
            continue;
        }
        // Just the first unescaped point belongs to the number; a later one is written as a
        // literal, matching ReadPicture.
        if (skipNumberChars && (IsPlaceholder(c) || (c == '.' && !pointSeen))) {
            pointSeen = pointSeen || c == '.';
            continue;
        }
        out.push_back(c);
    }
}

// Significant digits of a finite number: value = 0.d1d2d3... x 10^pointPosition.
struct Digits {
    std::array<char, 40> text{};
    int count = 0;
    int pointPosition = 0;
};

// The scale lives in pointPosition, so zeros at the end carry no value. Zero itself ends up as
// count 0 with pointPosition 0.
void TrimTrailingZeros(Digits& d) {
    while (d.count > 0 && d.text[d.count - 1] == '0') --d.count;
    if (d.count == 0) d.pointPosition = 0;
}

// Parses the output of std::to_chars in scientific form ("d.ddde+XX").
Digits FromScientific(const char* first, const char* last) {
    Digits d;
    const char* p = first;
    for (; p != last && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9' && d.count < static_cast<int>(d.text.size())) {
            d.text[d.count++] = *p;
        }
    }
    int exponent = 0;
    if (p != last) {
        ++p;
        // std::from_chars accepts a minus sign but not a plus.
        if (p != last && *p == '+') ++p;
        std::from_chars(p, last, exponent);
    }
    // Scientific form has one digit before the point and Digits has none: 1.5e+03 becomes 15 with
    // pointPosition 4.
    d.pointPosition = exponent + 1;
    TrimTrailingZeros(d);
    return d;
}

// Rounds half away from zero so that at most `decimals` digits follow the point.
void RoundToDecimals(Digits& d, int decimals) {
    const int keep = d.pointPosition + decimals;
    if (keep >= d.count) return;
    // With a negative keep the number is below a tenth of the last kept place, so it becomes zero:
    // 0.04 at no decimals has keep -1.
    const bool up = keep >= 0 && d.text[keep] >= '5';
    d.count = std::max(keep, 0);
    if (up) {
        int i = d.count - 1;
        while (i >= 0 && d.text[i] == '9') --i;
        if (i < 0) {
            // Every kept digit was 9 (or none was kept): the result is one unit of the next
            // higher place.
            d.text[0] = '1';
            d.count = 1;
            // keep - decimals is the old pointPosition, so the point moves by one: 0.996 at two
            // decimals has keep 2 and becomes digit 1 with pointPosition 1.
            d.pointPosition = keep + 1 - decimals;
            return;
        }
        ++d.text[i];
        // Nines after i have rolled over to zeros and are cut: 1.299 at two decimals leaves 13
        // with pointPosition 1.
        d.count = i + 1;
    }
    TrimTrailingZeros(d);
}

std::string Layout(bool negative, Digits d, std::string_view picture) {
    const PictureLayout layout = ReadPicture(picture);
    RoundToDecimals(d, layout.decimals);

    std::string out;
    // Tested after rounding, so -0.004 under 0.00 reads 0.00 without a sign.
    if (negative && d.count > 0) out.push_back('-');
    const std::size_t numberStart = std::min(layout.firstPlaceholder, picture.size());
    AppendLiterals(out, picture, 0, numberStart, false);

    const int p = d.pointPosition;
    // Without a 0 in the integer part nothing precedes the point: 0.5 reads .5 under #.## and 0.5
    // under 0.##.
    if (p <= 0) {
        out.append(static_cast<std::size_t>(layout.minIntegerDigits), '0');
    } else {
        if (layout.minIntegerDigits > p) {
            out.append(static_cast<std::size_t>(layout.minIntegerDigits - p), '0');
        }
        const int written = std::min(p, d.count);
        out.append(d.text.data(), static_cast<std::size_t>(written));
        // Restores integer zeros that were trimmed: 1200 is held as 12 with pointPosition 4.
        out.append(static_cast<std::size_t>(p - written), '0');
    }

    const int needed = std::clamp(d.count - p, 0, layout.decimals);
    const int shown = std::max(needed, layout.minDecimals);
    if (shown > 0) {
        out.push_back('.');
        // A negative i stands for a zero between the point and the first digit: 0.05 has
        // pointPosition -1, so i = -1 writes 0 and i = 0 writes 5.
        for (int i = p; i < p + shown; ++i) {
            out.push_back(i >= 0 && i < d.count ? d.text[i] : '0');
        }
    }
    if (numberStart < picture.size()) {
        // Literals standing among the placeholders also come out here, after the whole number.
        AppendLiterals(out, picture, numberStart, picture.size(), true);
    }
    return out;
}

std::string NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

// Uses E notation when the exponent is below -4 or reaches scientificFrom: 0.0001 stays plain,
// 0.00001 reads 1E-05.
std::string GeneralLayout(bool negative, const Digits& d, int scientificFrom) {
    std::string out;
    if (negative) out.push_back('-');
    if (d.count == 0) {
        out.push_back('0');
        return out;
    }
    const int exponent = d.pointPosition - 1;
    if (exponent < -4 || exponent >= scientificFrom) {
        out.push_back(d.text[0]);
        if (d.count > 1) {
            out.push_back('.');
            out.append(d.text.data() + 1, static_cast<std::size_t>(d.count - 1));
        }
        out.push_back('E');
        out.push_back(exponent < 0 ? '-' : '+');
        const int magnitude = std::abs(exponent);
        if (magnitude < 10) out.push_back('0');
        std::array<char, 8> buffer{};
        const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude).ptr;
        out.append(buffer.data(), end);
        return out;
    }
    if (exponent < 0) {
        out.append("0.");
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out.append(d.text.data(), static_cast<std::size_t>(d.count));
        return out;
    }
    const int integerDigits = exponent + 1;
    const int written = std::min(integerDigits, d.count);
    out.append(d.text.data(), static_cast<std::size_t>(written));
    out.append(static_cast<std::size_t>(integerDigits - written), '0');
    if (d.count > integerDigits) {
        out.push_back('.');
        out.append(d.text.data() + integerDigits,
                   static_cast<std::size_t>(d.count - integerDigits));
    }
    return out;
}

}  // namespace

// Fifteen significant digits are taken first and rounded to the picture afterwards. 1.005, stored
// slightly lower, thus becomes 1005 and reads 1.01 under 0.00.
std::string NumericPicture::Format(double value, std::string_view picture) {
    // Must come first: the text to_chars gives for infinity or NaN has no digits and would be laid
    // out as zero.
    if (!std::isfinite(value)) return NonFinite(value);
    std::array<char, 48> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                      std::fabs(value), std::chars_format::scientific, 14);
    return Layout(value < 0, FromScientific(buffer.data(), result.ptr), picture);
}

// The value is 0.digits x 10^pointPosition, so 12345 with pointPosition 2 is 12.345. Digits beyond
// the capacity of Digits are dropped without rounding.
std::string NumericPicture::FormatDigits(bool negative, std::string_view digits, int pointPosition,
                                         std::string_view picture) {
    Digits d;
    d.count = static_cast<int>(std::min(digits.size(), d.text.size()));
    std::copy_n(digits.begin(), d.count, d.text.begin());
    d.pointPosition = pointPosition;
    TrimTrailingZeros(d);
    return Layout(negative, d, picture);
}

// The exponent is compared after rounding: 999.9 at three digits becomes 1.00e+03 and reads 1E+03.
// The sign bit is used, so negative zero reads -0.
std::string NumericPicture::General(double value, int significantDigits) {
    if (!std::isfinite(value)) return NonFinite(value);
    significantDigits = std::clamp(significantDigits, 1, 17);
    std::array<char, 48> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                      std::chars_format::scientific, significantDigits - 1);
    return GeneralLayout(std::signbit(value), FromScientific(buffer.data(), result.ptr),
                         significantDigits);
}

// Without a precision, to_chars gives the shortest digits that read back as the same double. Plain
// notation ends at exponent 15, so 1e15 reads 1E+15.
std::string NumericPicture::RoundTrip(double value) {
    if (!std::isfinite(value)) return NonFinite(value);
    std::array<char, 48> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                      std::fabs(value), std::chars_format::scientific);
    return GeneralLayout(std::signbit(value), FromScientific(buffer.data(), result.ptr), 15);
}
