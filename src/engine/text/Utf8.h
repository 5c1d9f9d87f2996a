#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// UTF-8 helpers for text typed by the player. Invalid input (stray continuation bytes,
// overlong forms, surrogates, code points past U+10FFFF, truncated sequences) is never
// passed on: Sanitize drops it byte by byte.
class Utf8 {
public:
    // Length in bytes of the valid sequence starting at `pos`, or 0 if it is invalid.
    static std::size_t SequenceLength(std::string_view text, std::size_t pos);
    // True when the whole text is valid UTF-8.
    static bool IsValid(std::string_view text);
    // The text with every invalid byte removed.
    static std::string Sanitize(std::string_view text);
    // Number of code points of valid UTF-8 text.
    static std::size_t CountCodePoints(std::string_view text);
    // Byte offset just past the first `count` code points (or the end).
    static std::size_t OffsetOfCodePoint(std::string_view text, std::size_t count);
    // Byte offset of the code point before `pos` (0 at the start).
    static std::size_t PreviousBoundary(std::string_view text, std::size_t pos);
    // Byte offset of the code point after `pos` (size at the end).
    static std::size_t NextBoundary(std::string_view text, std::size_t pos);
    // The code point starting at `pos` of valid text.
    static char32_t Decode(std::string_view text, std::size_t pos);
};

}  // namespace engine
