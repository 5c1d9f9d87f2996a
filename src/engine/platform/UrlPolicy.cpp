#include "engine/platform/UrlPolicy.h"

#include <cctype>

namespace engine {
namespace {

// Returns the text before the first colon in lower case, or an empty string when it is no valid
// scheme: "a/b:c" fails at the slash, ":x" has nothing before the colon. An empty result matches
// no allowed scheme.
std::string LowerScheme(std::string_view url) {
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    std::string scheme;
    for (std::size_t i = 0; i < colon; ++i) {
        const auto c = static_cast<unsigned char>(url[i]);
        const bool ok =
            std::isalpha(c) || (i > 0 && (std::isdigit(c) || c == '+' || c == '-' || c == '.'));
        if (!ok) return {};
        scheme += static_cast<char>(std::tolower(c));
    }
    return scheme;
}

}  // namespace

bool UrlPolicy::IsOpenable(std::string_view url, bool allowMarket) {
    // Control characters refuse the whole link. Without the cast, UTF-8 bytes from 0x80 up could
    // be negative chars and be refused as well.
    for (const char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    const std::string scheme = LowerScheme(url);
    return scheme == "https" || scheme == "http" || scheme == "mailto" ||
           (allowMarket && scheme == "market");
}

std::string UrlPolicy::RefusalLine(std::string_view url, bool allowMarket) {
    return std::string("URL refused, not opened: only https:, http:") +
           (allowMarket ? ", mailto: and market:" : " and mailto:") + " links open (got \"" +
           std::string(url) + "\")";
}

}  // namespace engine
