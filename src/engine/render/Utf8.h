#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// UTF-8 helpers for text drawing.
class Utf8 {
public:
    // Code points of the text; each malformed or overlong sequence becomes one U+FFFD.
    static std::vector<char32_t> Decode(std::string_view text);
    // Appends the encoding of one code point.
    static void Append(std::string& out, char32_t codePoint);
};

}  // namespace engine
