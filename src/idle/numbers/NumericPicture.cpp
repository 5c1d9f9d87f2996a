#include "idle/numbers/NumericPicture.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <span>
#include <system_error>

#include "idle/numbers/DoubleDigits.h"

namespace {

// What a picture asks for, found in one pass; literals stay in the picture text and are written
// from it, so formatting never copies the picture.
struct PictureLayout {
    std::size_t firstPlaceholder = std::string_view::npos;
    int minIntegerDigits = 0;
    int decimals = 0;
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

// Text is laid out into a buffer on the stack and becomes a string once; only texts longer than
// the buffer (huge numbers written in full) grow a string piece by piece.
class TextSink {
public:
    void Put(char c) {
        if (size_ < buffer_.size()) {
            buffer_[size_++] = c;
        } else {
            Spill().push_back(c);
        }
    }
    void Put(const char* text, std::size_t n) {
        if (size_ + n <= buffer_.size()) {
            std::copy_n(text, n, buffer_.data() + size_);
            size_ += n;
        } else {
            Spill().append(text, n);
        }
    }
    void Fill(std::size_t n, char c) {
        if (size_ + n <= buffer_.size()) {
            std::fill_n(buffer_.data() + size_, n, c);
            size_ += n;
        } else {
            Spill().append(n, c);
        }
    }
    std::string Take() {
        if (spilled_) return std::move(long_);
        return std::string(buffer_.data(), size_);
    }

private:
    std::string& Spill() {
        if (!spilled_) {
            long_.assign(buffer_.data(), size_);
            spilled_ = true;
            size_ = buffer_.size();  // everything further goes to the string
        }
        return long_;
    }

    std::array<char, 96> buffer_{};
    std::size_t size_ = 0;
    bool spilled_ = false;
    std::string long_;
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

std::string Layout(bool negative, DoubleDigits d, std::string_view picture) {
    const PictureLayout layout = ReadPicture(picture);
    RoundToDecimals(d, layout.decimals);

    TextSink out;
    if (negative && d.count > 0) out.Put('-');
    const std::size_t numberStart = std::min(layout.firstPlaceholder, picture.size());
    AppendLiterals(out, picture, 0, numberStart, false);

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
    if (numberStart < picture.size()) {
        AppendLiterals(out, picture, numberStart, picture.size(), true);
    }
    return out.Take();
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

}  // namespace

std::string NumericPicture::Format(double value, std::string_view picture) {
    if (!std::isfinite(value)) {
        std::array<char, kGeneralMax> text{};
        return std::string(text.data(), WriteNonFinite(value, text));
    }
    return Layout(value < 0, DoubleDigits::Rounded(std::fabs(value), 15), picture);
}

std::string NumericPicture::FormatDigits(bool negative, std::string_view digits, int pointPosition,
                                         std::string_view picture) {
    DoubleDigits d;
    d.count = static_cast<int>(std::min(digits.size(), d.text.size()));
    std::copy_n(digits.begin(), d.count, d.text.begin());
    d.pointPosition = pointPosition;
    TrimTrailingZeros(d);
    return Layout(negative, d, picture);
}

std::size_t NumericPicture::WriteGeneral(double value, int significantDigits,
                                         std::span<char, kGeneralMax> out) {
    if (!std::isfinite(value)) return WriteNonFinite(value, out);
    significantDigits = std::clamp(significantDigits, 1, 17);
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
