#include "idle/numbers/NumericPicture.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <span>
#include <system_error>
#include <utility>

#include "idle/numbers/DoubleDigits.h"

namespace {

// What a picture asks for, found in one pass; literals stay in the picture text and are written
// from it, so formatting never copies the picture.
struct PictureLayout {
    std::size_t firstPlaceholder = std::string_view::npos;
    int minIntegerDigits = 0;
    int decimals = 0;
    int minDecimals = 0;
    // No escapes, and every literal stands before the first placeholder or after the last:
    // the text around the number is then the picture's own, copied as it stands.
    bool plain = true;
    std::size_t tail = std::string_view::npos;  // where the literals after the number begin
};

constexpr bool IsPlaceholder(char c) { return c == '0' || c == '#'; }

constexpr PictureLayout ReadPicture(std::string_view picture) {
    PictureLayout layout;
    bool afterPoint = false;
    bool integerZeroSeen = false;
    for (std::size_t i = 0; i < picture.size(); ++i) {
        const char c = picture[i];
        if (c == '\\') {
            layout.plain = false;
            ++i;
            continue;
        }
        const bool numberChar = IsPlaceholder(c) || (c == '.' && !afterPoint);
        if (!numberChar) {
            if (layout.firstPlaceholder != std::string_view::npos &&
                layout.tail == std::string_view::npos)
                layout.tail = i;
            continue;
        }
        if (layout.tail != std::string_view::npos) layout.plain = false;  // number chars again
        if (c == '.') {
            afterPoint = true;
            if (layout.firstPlaceholder == std::string_view::npos) layout.firstPlaceholder = i;
            continue;
        }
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

// The pictures the game writes with most, read once at compile time: a text is often only a
// few dozen instructions, and reading its picture would be as many again. Each has a plain
// equivalent that writes the same text (an escaped literal after the number is a literal
// there), so that the in-place layout takes it.
struct CommonPicture {
    std::string_view text;
    std::string_view plain;
};
constexpr std::array<CommonPicture, 5> kCommonPictures = {{
    {"#.##", "#.##"},
    {"0.##", "0.##"},
    {"#0", "#0"},
    {"0.00", "0.00"},
    {"0.##\\%", "0.##%"},
}};
constexpr auto kCommonLayouts = [] {
    std::array<PictureLayout, kCommonPictures.size()> t{};
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = ReadPicture(kCommonPictures[i].plain);
    return t;
}();

// The layout of `picture`, which is replaced by its plain equivalent when it has one.
PictureLayout LayoutOf(std::string_view& picture) {
    for (std::size_t i = 0; i < kCommonPictures.size(); ++i) {
        const std::string_view common = kCommonPictures[i].text;
        if (picture.size() == common.size() &&
            std::equal(common.begin(), common.end(), picture.begin())) {
            picture = kCommonPictures[i].plain;
            return kCommonLayouts[i];
        }
    }
    return ReadPicture(picture);
}

// Writes into a caller's buffer and counts every character, also those past its end, so that
// a caller whose buffer was too small learns the length the whole text needs.
class TextSink {
public:
    explicit TextSink(std::span<char> out) : out_(out) {}
    void Put(char c) {
        if (size_ < out_.size()) out_[size_] = c;
        ++size_;
    }
    void Put(const char* text, std::size_t n) {
        if (size_ < out_.size()) std::copy_n(text, std::min(n, out_.size() - size_), &out_[size_]);
        size_ += n;
    }
    void Fill(std::size_t n, char c) {
        if (size_ < out_.size()) std::fill_n(&out_[size_], std::min(n, out_.size() - size_), c);
        size_ += n;
    }
    std::size_t Size() const { return size_; }

private:
    std::span<char> out_;
    std::size_t size_ = 0;
};

// Writes the literal characters of picture[from, to), skipping placeholders and the point.
void AppendLiterals(TextSink& out, std::string_view picture, std::size_t from, std::size_t to,
                    bool skipNumberChars) {
    bool pointSeen = false;
    for (std::size_t i = from; i < to && i < picture.size(); ++i) {
        const char c = picture[i];
        if (c == '\\') {
            if (i + 1 < picture.size()) out.Put(picture[++i]);
            continue;
        }
        if (skipNumberChars && (IsPlaceholder(c) || (c == '.' && !pointSeen))) {
            pointSeen = pointSeen || c == '.';
            continue;
        }
        out.Put(c);
    }
}

void TrimTrailingZeros(DoubleDigits& d) {
    while (d.count > 0 && d.text[static_cast<std::size_t>(d.count - 1)] == '0') --d.count;
    if (d.count == 0) d.pointPosition = 0;
}

// Rounds half away from zero so that at most `decimals` digits follow the point.
void RoundToDecimals(DoubleDigits& d, int decimals) {
    const int keep = d.pointPosition + decimals;
    if (keep >= d.count) return;
    const bool up = keep >= 0 && d.text[static_cast<std::size_t>(keep)] >= '5';
    d.count = std::max(keep, 0);
    if (up) {
        int i = d.count - 1;
        while (i >= 0 && d.text[static_cast<std::size_t>(i)] == '9') --i;
        if (i < 0) {
            // Every kept digit was 9 (or none was kept): the result is one unit of the next
            // higher place.
            d.text[0] = '1';
            d.count = 1;
            d.pointPosition = keep + 1 - decimals;
            return;
        }
        ++d.text[static_cast<std::size_t>(i)];
        d.count = i + 1;
    }
    TrimTrailingZeros(d);
}

std::size_t Layout(bool negative, DoubleDigits d, std::string_view picture,
                   const PictureLayout& layout, std::string_view suffix, std::span<char> buffer) {
    RoundToDecimals(d, layout.decimals);

    TextSink out(buffer);
    if (negative && d.count > 0) out.Put('-');
    const std::size_t numberStart = std::min(layout.firstPlaceholder, picture.size());
    if (layout.plain) {
        out.Put(picture.data(), numberStart);
    } else {
        AppendLiterals(out, picture, 0, numberStart, false);
    }

    const int p = d.pointPosition;
    if (p <= 0) {
        out.Fill(static_cast<std::size_t>(layout.minIntegerDigits), '0');
    } else {
        if (layout.minIntegerDigits > p) {
            out.Fill(static_cast<std::size_t>(layout.minIntegerDigits - p), '0');
        }
        const int written = std::min(p, d.count);
        out.Put(d.text.data(), static_cast<std::size_t>(written));
        out.Fill(static_cast<std::size_t>(p - written), '0');
    }

    const int needed = std::clamp(d.count - p, 0, layout.decimals);
    const int shown = std::max(needed, layout.minDecimals);
    if (shown > 0) {
        out.Put('.');
        for (int i = p; i < p + shown; ++i) {
            out.Put(i >= 0 && i < d.count ? d.text[static_cast<std::size_t>(i)] : '0');
        }
    }
    if (layout.plain) {
        if (layout.tail < picture.size())
            out.Put(picture.data() + layout.tail, picture.size() - layout.tail);
    } else if (numberStart < picture.size()) {
        AppendLiterals(out, picture, numberStart, picture.size(), true);
    }
    out.Put(suffix.data(), suffix.size());
    return out.Size();
}

constexpr std::array<std::uint64_t, 16> kPow10 = [] {
    std::array<std::uint64_t, 16> t{};
    std::uint64_t p = 1;
    for (auto& x : t) {
        x = p;
        p *= 10;
    }
    return t;
}();

// y with its last Drop digits rounded off half away from zero; a constant Drop lets the
// compiler divide by multiplying.
template <int Drop>
std::uint64_t RoundOffHalfUp(std::uint64_t y) {
    constexpr std::uint64_t p = kPow10[Drop];
    return y / p + (y % p >= p / 2 ? 1 : 0);
}

template <std::size_t... D>
constexpr auto MakeRoundOffs(std::index_sequence<D...>) {
    return std::array<std::uint64_t (*)(std::uint64_t), sizeof...(D)>{&RoundOffHalfUp<D>...};
}
constexpr auto kRoundOffs = MakeRoundOffs(std::make_index_sequence<16>{});

// A magnitude's 15 significant digits rounded on to at most `decimals` decimals, in whole
// numbers where the exact arithmetic reaches: the same digits Layout's rounding gives.
DoubleDigits PictureDigits(double magnitude, int decimals) {
    std::uint64_t y = 0;
    int power = 0;
    if (!DoubleDigits::RoundedWhole(magnitude, 15, y, power)) {
        return DoubleDigits::Rounded(magnitude, 15);
    }
    const int drop = 14 - power - decimals;  // y's digits after the point, beyond the picture's
    if (drop <= 0) return DoubleDigits::FromWhole(y, power);
    // Now y counts units of 10^-decimals; 15 digits are below half of 10^16.
    y = drop < static_cast<int>(kRoundOffs.size()) ? kRoundOffs[static_cast<std::size_t>(drop)](y)
                                                   : 0;
    int count = 1;
    while (count < 20 && count < static_cast<int>(kPow10.size()) &&
           y >= kPow10[static_cast<std::size_t>(count)])
        ++count;
    return DoubleDigits::FromWhole(y, count - 1 - decimals);
}

std::size_t WriteText(std::string_view text, std::span<char, NumericPicture::kGeneralMax> out) {
    std::copy(text.begin(), text.end(), out.begin());
    return text.size();
}

std::size_t WriteNonFinite(double value, std::span<char, NumericPicture::kGeneralMax> out) {
    if (std::isnan(value)) return WriteText("NaN", out);
    return WriteText(value < 0 ? "-Infinity" : "Infinity", out);
}

// At most a sign, 17 digits, a point and "E+308", or "0.0000" before 17 digits: always fits.
std::size_t GeneralLayout(bool negative, const DoubleDigits& d, int scientificFrom,
                          std::span<char, NumericPicture::kGeneralMax> buffer) {
    char* out = buffer.data();
    if (negative) *out++ = '-';
    if (d.count == 0) {
        *out++ = '0';
        return static_cast<std::size_t>(out - buffer.data());
    }
    const int exponent = d.pointPosition - 1;
    if (exponent < -4 || exponent >= scientificFrom) {
        *out++ = d.text[0];
        if (d.count > 1) {
            *out++ = '.';
            out = std::copy_n(d.text.data() + 1, d.count - 1, out);
        }
        *out++ = 'E';
        *out++ = exponent < 0 ? '-' : '+';
        const int magnitude = std::abs(exponent);
        if (magnitude < 10) *out++ = '0';
        out = std::to_chars(out, buffer.data() + buffer.size(), magnitude).ptr;
        return static_cast<std::size_t>(out - buffer.data());
    }
    if (exponent < 0) {
        *out++ = '0';
        *out++ = '.';
        out = std::fill_n(out, -exponent - 1, '0');
        out = std::copy_n(d.text.data(), d.count, out);
        return static_cast<std::size_t>(out - buffer.data());
    }
    const int integerDigits = exponent + 1;
    const int written = std::min(integerDigits, d.count);
    out = std::copy_n(d.text.data(), written, out);
    out = std::fill_n(out, integerDigits - written, '0');
    if (d.count > integerDigits) {
        *out++ = '.';
        out = std::copy_n(d.text.data() + integerDigits, d.count - integerDigits, out);
    }
    return static_cast<std::size_t>(out - buffer.data());
}

constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> t{};
    for (int i = 0; i < 100; ++i) {
        t[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        t[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return t;
}();

// The 8 digits of n < 10^8, leading zeros included: two independent halves of four, each two
// pairs, all in 32-bit arithmetic.
void WriteEightDigits(std::uint32_t n, char* out) {
    const std::uint32_t high = n / 10000;
    const std::uint32_t low = n % 10000;
    std::memcpy(out, kDigitPairs.data() + 2 * (high / 100), 2);
    std::memcpy(out + 2, kDigitPairs.data() + 2 * (high % 100), 2);
    std::memcpy(out + 4, kDigitPairs.data() + 2 * (low / 100), 2);
    std::memcpy(out + 6, kDigitPairs.data() + 2 * (low % 100), 2);
}

// The 16 digits of y < 10^16, leading zeros included.
void WriteSixteenDigits(std::uint64_t y, char* out) {
    WriteEightDigits(static_cast<std::uint32_t>(y / 100000000), out);
    WriteEightDigits(static_cast<std::uint32_t>(y % 100000000), out + 8);
}

// The digits of n, without leading zeros (none for 0), from the end at `end`; returns where
// they begin. Pairs at a time, and 32-bit steps for the low eight digits of a larger n.
char* WriteWhole(std::uint64_t n, char* end) {
    if (n >= 100000000) {
        end -= 8;
        WriteEightDigits(static_cast<std::uint32_t>(n % 100000000), end);
        n /= 100000000;
        if (n >= 100000000) {
            end -= 8;
            WriteEightDigits(static_cast<std::uint32_t>(n % 100000000), end);
            n /= 100000000;
        }
    }
    auto m = static_cast<std::uint32_t>(n);
    for (; m >= 100; m /= 100) {
        end -= 2;
        std::memcpy(end, kDigitPairs.data() + 2 * (m % 100), 2);
    }
    if (m >= 10) {
        end -= 2;
        std::memcpy(end, kDigitPairs.data() + 2 * m, 2);
    } else if (m > 0) {
        *--end = static_cast<char>('0' + m);
    }
    return end;
}

// y / 10^decimals and its remainder, with constant divisors for the decimals the fast paths
// take (0..3).
std::uint64_t SplitUnits(std::uint64_t y, int decimals, std::uint64_t& fraction) {
    switch (decimals) {
        case 0:
            fraction = 0;
            return y;
        case 1:
            fraction = y % 10;
            return y / 10;
        case 2:
            fraction = y % 100;
            return y / 100;
        default:
            fraction = y % 1000;
            return y / 1000;
    }
}

// A number already rounded to a whole count of the picture's last decimal (decimals <= 3)
// written with the picture, with the same text Layout gives: the sign, the literals before
// the first placeholder, the number, the literals after it, the suffix.
std::size_t LayoutUnits(bool negative, std::uint64_t units, std::string_view picture,
                        const PictureLayout& layout, std::string_view suffix,
                        std::span<char> text) {
    std::uint64_t fraction = 0;
    std::uint64_t whole = SplitUnits(units, layout.decimals, fraction);
    int shown = layout.decimals;
    while (shown > layout.minDecimals && fraction % 10 == 0) {
        fraction /= 10;
        --shown;
    }
    // At most 20 whole digits, 24 leading zeros, the point and 3 decimals.
    if (layout.minIntegerDigits > 24) return 0;  // more leading zeros than the room here
    // The 32 bytes after the number are room for the fixed-size copy below.
    std::array<char, 48 + 32> number;
    char* const end = number.data() + 48;
    char* first = end - shown;
    auto decimals = static_cast<std::uint32_t>(fraction);  // below 1000
    if (shown == 2) {
        std::memcpy(first, kDigitPairs.data() + 2 * decimals, 2);
    } else {
        for (int i = shown - 1; i >= 0; --i, decimals /= 10)
            first[i] = static_cast<char>('0' + decimals % 10);
    }
    if (shown > 0) *--first = '.';
    const char* const point = first;
    first = WriteWhole(whole, first);
    while (point - first < layout.minIntegerDigits) *--first = '0';
    const auto numberLength = static_cast<std::size_t>(end - first);

    if (layout.plain && numberLength <= 32 &&
        text.size() >= picture.size() + suffix.size() + 1 + 32) {
        // Room for it all and a whole 32-byte copy of the number: written in place, the short
        // literals and the suffix a character at a time.
        char* o = text.data();
        if (negative && units != 0) *o++ = '-';
        const std::size_t numberStart = std::min(layout.firstPlaceholder, picture.size());
        for (std::size_t i = 0; i < numberStart; ++i) *o++ = picture[i];
        std::memcpy(o, first, 32);
        o += numberLength;
        for (std::size_t i = layout.tail; i < picture.size(); ++i) *o++ = picture[i];
        for (const char c : suffix) *o++ = c;
        return static_cast<std::size_t>(o - text.data());
    }

    TextSink out(text);
    if (negative && units != 0) out.Put('-');
    const std::size_t numberStart = std::min(layout.firstPlaceholder, picture.size());
    if (layout.plain) {
        out.Put(picture.data(), numberStart);
    } else {
        AppendLiterals(out, picture, 0, numberStart, false);
    }
    out.Put(first, static_cast<std::size_t>(end - first));
    if (layout.plain) {
        if (layout.tail < picture.size())
            out.Put(picture.data() + layout.tail, picture.size() - layout.tail);
    } else if (numberStart < picture.size()) {
        AppendLiterals(out, picture, numberStart, picture.size(), true);
    }
    out.Put(suffix.data(), suffix.size());
    return out.Size();
}

// The common pictures ("#.##", "0.##", "#0", "0.#k") written from the value's 15 digits rounded
// on to a whole number of the picture's last decimal; 0 when the value is out of the exact
// arithmetic's reach or the number would not fit 64 bits, and for an empty text, which Layout
// then writes just the same.
std::size_t PlainLayout(double value, std::string_view picture, const PictureLayout& layout,
                        std::string_view suffix, std::span<char> text) {
    if (layout.decimals > 3) return 0;
    std::uint64_t y = 0;
    int power = 0;
    if (!DoubleDigits::RoundedWhole(std::fabs(value), 15, y, power)) return 0;
    const int drop = 14 - power - layout.decimals;
    if (drop > 0) {
        y = drop < static_cast<int>(kRoundOffs.size())
                ? kRoundOffs[static_cast<std::size_t>(drop)](y)
                : 0;
    } else {
        if (-drop > 3) return 0;
        y *= kPow10[static_cast<std::size_t>(-drop)];
    }
    return LayoutUnits(value < 0, y, picture, layout, suffix, text);
}

// Texts up to this long are laid out on the stack and become a string once; longer ones are
// laid out again into a string of their exact length.
constexpr std::size_t kStackText = 128;

template <typename Write>
std::string ToText(Write write) {
    std::array<char, kStackText> buffer;
    const std::size_t n = write(std::span<char>(buffer));
    if (n <= buffer.size()) return std::string(buffer.data(), n);
    std::string text(n, '\0');
    write(std::span<char>(text));
    return text;
}

// The general form of the values written most, 0.0001 <= |value| < 10^significantDigits with
// at most 15 digits (saves are 15 digits of mantissas in [0.1, 1)), laid out straight from the
// rounded whole number without copying digits around: the same text as GeneralLayout. 0 for
// every other value.
std::size_t FixedGeneral(double value, int significantDigits,
                         std::span<char, NumericPicture::kGeneralMax> buffer) {
    if (significantDigits > 15) return 0;
    std::uint64_t y = 0;
    int power = 0;  // the power of ten of y's first digit
    if (!DoubleDigits::RoundedWhole(std::fabs(value), significantDigits, y, power)) return 0;
    if (power < -4 || power >= significantDigits) return 0;
    // y has exactly significantDigits digits; the blocks below copy whole 16-byte pieces, past
    // the digits into the zeros after them, which the text's length then leaves out.
    std::array<char, 48> sixteen{};
    WriteSixteenDigits(y, sixteen.data());
    const char* digits = sixteen.data() + (16 - significantDigits);
    int count = significantDigits;
    while (digits[count - 1] == '0') --count;  // the first is not 0
    char* out = buffer.data();
    if (std::signbit(value)) *out++ = '-';
    if (power < 0) {
        // "0." and -power - 1 zeros, then the digits: at most 1 + 5 + 16 bytes.
        std::memcpy(out, "0.0000", 6);
        out += 1 - power;
        std::memcpy(out, digits, 16);
        return static_cast<std::size_t>(out + count - buffer.data());
    }
    // The integer part is the first power + 1 digits, zeros included; any further digits follow
    // a point: at most 1 + 16 bytes, then 1 + 14 + 1 + 14.
    const int integerDigits = power + 1;
    std::memcpy(out, digits, 16);
    out += integerDigits;
    if (count > integerDigits) {
        *out++ = '.';
        std::memcpy(out, digits + integerDigits, 14);
        out += count - integerDigits;
    }
    return static_cast<std::size_t>(out - buffer.data());
}

// The text of coefficient / 10^scale, as NumericPicture::WriteScaled writes it.
std::size_t ScaledText(bool negative, std::uint64_t coefficient, int scale,
                       std::string_view picture, std::span<char> out) {
    const PictureLayout layout = LayoutOf(picture);
    if (layout.decimals <= 3 && scale >= 0) {
        // The number in units of the picture's last decimal, rounded half away from zero.
        const int drop = scale - layout.decimals;
        std::uint64_t units = 0;
        bool fits = true;
        if (drop <= 0) {
            const std::uint64_t up = kPow10[static_cast<std::size_t>(-drop)];
            fits = coefficient <= std::numeric_limits<std::uint64_t>::max() / up;
            units = coefficient * up;
        } else if (drop < static_cast<int>(kRoundOffs.size())) {
            units = kRoundOffs[static_cast<std::size_t>(drop)](coefficient);
        } else {
            fits = false;  // a rare scale; the digits below handle it
        }
        if (fits) {
            if (const std::size_t n = LayoutUnits(negative, units, picture, layout, {}, out);
                n != 0)
                return n;
        }
    }
    std::array<char, 24> digits;
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), coefficient).ptr;
    const int count = coefficient == 0 ? 0 : static_cast<int>(end - digits.data());
    return NumericPicture::WriteDigits(
        negative, std::string_view(digits.data(), static_cast<std::size_t>(count)), count - scale,
        picture, out);
}

}  // namespace

std::string NumericPicture::Format(double value, std::string_view picture) {
    return Format(value, picture, {});
}

std::string NumericPicture::Format(double value, std::string_view picture,
                                   std::string_view suffix) {
    return ToText([&](std::span<char> out) { return Write(value, picture, suffix, out); });
}

std::size_t NumericPicture::Write(double value, std::string_view picture, std::string_view suffix,
                                  std::span<char> out) {
    if (!std::isfinite(value)) {
        std::array<char, kGeneralMax> text{};
        TextSink sink(out);
        sink.Put(text.data(), WriteNonFinite(value, text));
        sink.Put(suffix.data(), suffix.size());
        return sink.Size();
    }
    const PictureLayout layout = LayoutOf(picture);
    if (layout.plain) {
        if (const std::size_t n = PlainLayout(value, picture, layout, suffix, out); n != 0)
            return n;
    }
    return Layout(value < 0, PictureDigits(std::fabs(value), layout.decimals), picture, layout,
                  suffix, out);
}

std::string NumericPicture::FormatDigits(bool negative, std::string_view digits, int pointPosition,
                                         std::string_view picture) {
    return ToText([&](std::span<char> out) {
        return WriteDigits(negative, digits, pointPosition, picture, out);
    });
}

std::size_t NumericPicture::WriteDigits(bool negative, std::string_view digits, int pointPosition,
                                        std::string_view picture, std::span<char> out) {
    DoubleDigits d;
    d.count = static_cast<int>(std::min(digits.size(), d.text.size()));
    std::copy_n(digits.begin(), d.count, d.text.begin());
    d.pointPosition = pointPosition;
    TrimTrailingZeros(d);
    return Layout(negative, d, picture, ReadPicture(picture), {}, out);
}

std::string NumericPicture::FormatScaled(bool negative, std::uint64_t coefficient, int scale,
                                         std::string_view picture) {
    return ToText([&](std::span<char> out) {
        return ScaledText(negative, coefficient, scale, picture, out);
    });
}

std::size_t NumericPicture::WriteScaled(bool negative, std::uint64_t coefficient, int scale,
                                        std::string_view picture, std::span<char> out) {
    return ScaledText(negative, coefficient, scale, picture, out);
}

std::size_t NumericPicture::WriteGeneral(double value, int significantDigits,
                                         std::span<char, kGeneralMax> out) {
    if (!std::isfinite(value)) return WriteNonFinite(value, out);
    significantDigits = std::clamp(significantDigits, 1, 17);
    if (const std::size_t n = FixedGeneral(value, significantDigits, out); n != 0) return n;
    return GeneralLayout(std::signbit(value),
                         DoubleDigits::Rounded(std::fabs(value), significantDigits),
                         significantDigits, out);
}

std::size_t NumericPicture::WriteRoundTrip(double value, std::span<char, kGeneralMax> out) {
    if (!std::isfinite(value)) return WriteNonFinite(value, out);
    return GeneralLayout(std::signbit(value), DoubleDigits::Shortest(std::fabs(value)), 15, out);
}

std::string NumericPicture::General(double value, int significantDigits) {
    std::array<char, kGeneralMax> text{};
    return std::string(text.data(), WriteGeneral(value, significantDigits, text));
}

std::string NumericPicture::RoundTrip(double value) {
    std::array<char, kGeneralMax> text{};
    return std::string(text.data(), WriteRoundTrip(value, text));
}
