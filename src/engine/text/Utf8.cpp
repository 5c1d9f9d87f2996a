/*
 * Checks, cleans and walks UTF-8 held in byte strings. SequenceLength is where validity is judged,
 * and the forward walks and Decode build on it, while PreviousBoundary looks only at continuation
 * bits. NextBoundary steps over an invalid byte singly, so counting and offset searches end on
 * malformed text too.
 */
#include "engine/text/Utf8.h"

namespace engine {

namespace {
bool IsContinuation(unsigned char c) { return (c & 0xC0u) == 0x80u; }
}  // namespace

std::size_t Utf8::SequenceLength(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return 0;
    const auto b0 = static_cast<unsigned char>(text[pos]);
    if (b0 < 0x80u) return 1;
    std::size_t length = 0;
    // The smallest code point that needs this length, so that overlong forms fail the range test
    // below: C0 80 decodes to 0, which is under 0x80.
    char32_t min = 0;
    char32_t cp = 0;
    if ((b0 & 0xE0u) == 0xC0u) {
        length = 2, min = 0x80, cp = b0 & 0x1Fu;
    } else if ((b0 & 0xF0u) == 0xE0u) {
        length = 3, min = 0x800, cp = b0 & 0x0Fu;
    } else if ((b0 & 0xF8u) == 0xF0u) {
        length = 4, min = 0x10000, cp = b0 & 0x07u;
    } else {
        return 0;  // continuation byte or 0xF8..0xFF lead
    }
    // Tested before the loop, which would otherwise read past the end of a sequence that the text
    // cuts off.
    if (pos + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(text[pos + i]);
        if (!IsContinuation(b)) return 0;
        cp = (cp << 6) | (b & 0x3Fu);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}

bool Utf8::IsValid(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t n = SequenceLength(text, pos);
        if (n == 0) return false;
        pos += n;
    }
    return true;
}

std::string Utf8::Sanitize(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t n = SequenceLength(text, pos);
        if (n == 0) {
            // Only one byte is dropped, so a valid character right after a broken lead byte
            // survives: E2 41 gives 41.
            ++pos;
            continue;
        }
        out.append(text.substr(pos, n));
        pos += n;
    }
    return out;
}

std::size_t Utf8::CountCodePoints(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); pos = NextBoundary(text, pos)) ++count;
    return count;
}

std::size_t Utf8::OffsetOfCodePoint(std::string_view text, std::size_t count) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < count && pos < text.size(); ++i) pos = NextBoundary(text, pos);
    return pos;
}

std::size_t Utf8::PreviousBoundary(std::string_view text, std::size_t pos) {
    if (pos == 0) return 0;
    if (pos > text.size()) pos = text.size();
    // On malformed text this can pass several stray continuation bytes at once, where NextBoundary
    // takes them singly.
    --pos;
    while (pos > 0 && IsContinuation(static_cast<unsigned char>(text[pos]))) --pos;
    return pos;
}

std::size_t Utf8::NextBoundary(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return text.size();
    const std::size_t n = SequenceLength(text, pos);
    return pos + (n == 0 ? 1 : n);
}

char32_t Utf8::Decode(std::string_view text, std::size_t pos) {
    const std::size_t n = SequenceLength(text, pos);
    if (n == 0) return 0xFFFD;
    const auto b0 = static_cast<unsigned char>(text[pos]);
    if (n == 1) return b0;
    // Keeps the payload bits of the lead byte, then adds six per continuation byte: E2 82 AC goes
    // 0x2, 0x82, 0x20AC.
    char32_t cp = b0 & (n == 2 ? 0x1Fu : n == 3 ? 0x0Fu : 0x07u);
    for (std::size_t i = 1; i < n; ++i)
        cp = (cp << 6) | (static_cast<unsigned char>(text[pos + i]) & 0x3Fu);
    return cp;
}

}  // namespace engine
