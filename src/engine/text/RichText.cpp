#include "engine/text/RichText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace engine {
namespace {

std::optional<Color> ParseColor(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    if (!v.empty() && v.front() == '#') {
        v.remove_prefix(1);
        if (v.size() != 6 && v.size() != 8) return std::nullopt;
        unsigned value = 0;
        auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), value, 16);
        if (ec != std::errc() || p != v.data() + v.size()) return std::nullopt;
        if (v.size() == 6) value = (value << 8) | 0xFF;
        return Color::FromBytes(
            static_cast<int>((value >> 24) & 0xFF), static_cast<int>((value >> 16) & 0xFF),
            static_cast<int>((value >> 8) & 0xFF), static_cast<int>(value & 0xFF));
    }
    if (v == "white") return Color::white();
    if (v == "black") return Color::black();
    if (v == "red") return Color::red();
    if (v == "green") return Color::green();
    if (v == "blue") return Color::blue();
    if (v == "yellow") return Color::yellow();
    return std::nullopt;
}

// A small fixed stack, so parsing a label every frame allocates nothing. Tags nested
// deeper than it holds replace the innermost entry instead of growing it.
template <class T>
class StyleStack {
public:
    explicit StyleStack(T base) { items_[0] = base; }
    void push_back(T v) {
        if (count_ < kDepth) ++count_;
        items_[count_ - 1] = v;
    }
    void pop_back() { --count_; }
    std::size_t size() const { return count_; }
    T back() const { return items_[count_ - 1]; }

private:
    static constexpr std::size_t kDepth = 16;
    std::array<T, kDepth> items_{};
    std::size_t count_ = 1;
};

struct State {
    StyleStack<Color> colors;
    StyleStack<bool> bolds;
    StyleStack<float> sizes;
};

// Sizes a tag may ask for, in points or in percent of the block's size.
constexpr float kMinSize = 1;
constexpr float kMaxSize = 1000;

bool ApplyTag(std::string_view tag, State& s, float baseSize) {
    if (tag == "b") return s.bolds.push_back(true), true;
    if (tag == "/b") {
        if (s.bolds.size() > 1) s.bolds.pop_back();
        return true;
    }
    if (tag == "/color") {
        if (s.colors.size() > 1) s.colors.pop_back();
        return true;
    }
    if (tag == "/size") {
        if (s.sizes.size() > 1) s.sizes.pop_back();
        return true;
    }
    if (tag.starts_with("color=")) {
        auto c = ParseColor(tag.substr(6));
        if (!c) return false;
        s.colors.push_back(*c);
        return true;
    }
    if (tag.starts_with("size=")) {
        std::string_view v = tag.substr(5);
        const bool percent = v.ends_with('%');
        if (percent) v.remove_suffix(1);
        float n = 0;
        auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
        if (ec != std::errc() || p != v.data() + v.size()) return false;
        // NaN fails both tests; a size that rounds to nothing or to a wall of one glyph is a
        // typo, not a style, so it stays as text.
        if (!(n >= kMinSize && n <= kMaxSize)) return false;
        const float scale = percent ? n / 100.0f : (baseSize > 0 ? n / baseSize : 1);
        if (!std::isfinite(scale) || scale <= 0) return false;
        s.sizes.push_back(scale);
        return true;
    }
    return false;
}

constexpr std::string_view kNoParse = "<noparse>";
constexpr std::string_view kNoParseEnd = "</noparse>";

}  // namespace

void RichText::Parse(std::string_view text, Color baseColor, bool baseBold, float baseFontSize,
                     std::vector<TextRun>& out) {
    out.clear();
    State s{StyleStack<Color>(baseColor), StyleStack<bool>(baseBold), StyleStack<float>(1.0f)};
    std::size_t runStart = 0;
    auto flush = [&](std::size_t end) {
        if (end > runStart)
            out.push_back({text.substr(runStart, end - runStart), s.colors.back(), s.bolds.back(),
                           s.sizes.back()});
    };
    std::size_t i = 0;
    // The first '>' after i, kept across the '<'s before it so that a run of them does not
    // search the rest of the text once each.
    std::size_t close = 0;
    while (i < text.size()) {
        if (text[i] == '<' && text.substr(i).starts_with(kNoParse)) {
            // Literal to the closing tag (or the end), in the style around it.
            flush(i);
            const std::size_t from = i + kNoParse.size();
            std::size_t to = text.find(kNoParseEnd, from);
            if (to == std::string_view::npos) to = text.size();
            runStart = from;
            flush(to);
            i = std::min(text.size(), to + kNoParseEnd.size());
            runStart = i;
            continue;
        }
        if (text[i] == '<') {
            if (close <= i) close = text.find('>', i + 1);
            if (close == std::string_view::npos) break;  // no tag can close after this point
            State trial = s;
            if (ApplyTag(text.substr(i + 1, close - i - 1), trial, baseFontSize)) {
                flush(i);
                s = std::move(trial);
                i = close + 1;
                runStart = i;
                continue;
            }
        }
        ++i;
    }
    flush(text.size());
}

std::string RichText::StripTags(std::string_view text) {
    std::vector<TextRun> runs;
    Parse(text, Color::white(), false, 1, runs);
    std::string out;
    for (const TextRun& r : runs) out += r.text;
    return out;
}

std::string RichText::Escape(std::string_view literal) {
    // Without a '<' nothing can be read as a tag.
    if (literal.find('<') == std::string_view::npos) return std::string(literal);
    // Inside <noparse> only its own closing tag counts. Where the text holds that tag, the
    // span is closed, a '<' given in a span of its own, and the rest reopened.
    std::string out(kNoParse);
    std::size_t from = 0;
    for (std::size_t at; (at = literal.find(kNoParseEnd, from)) != std::string_view::npos;
         from = at + 1) {
        out.append(literal.substr(from, at - from));
        out.append("</noparse><noparse><</noparse><noparse>");
    }
    out.append(literal.substr(from));
    out.append(kNoParseEnd);
    return out;
}

}  // namespace engine
