#pragma once

#include <string>
#include <string_view>

namespace engine {

// Which links the application hands to the system: web pages and mail, plus store links on
// a phone. Anything else (file:, javascript:, a bare path, an option-like "-x") is refused,
// because the game's open-a-page operations accept any text.
class UrlPolicy {
public:
    // True when `url` has an allowed scheme (https, http, mailto; market when `allowMarket`).
    static bool IsOpenable(std::string_view url, bool allowMarket = false);
    // The log line for a refused link.
    static std::string RefusalLine(std::string_view url, bool allowMarket = false);
};

}  // namespace engine
