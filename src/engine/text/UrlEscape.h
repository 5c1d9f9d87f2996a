#pragma once

#include <string>
#include <string_view>

namespace engine {

// Form escaping of UTF-8 text for URLs, byte by byte: ASCII letters, digits and "-_.~" stay,
// a space becomes "+", every other byte becomes "%" and two upper-case hex digits.
class UrlEscape {
public:
    // The escaped text.
    static std::string Form(std::string_view text);
};

}  // namespace engine
