#pragma once

#include <string_view>

namespace engine {

// Hands a URL to the system (browser, store app or mail app, as the scheme decides).
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // True when the system accepted the URL; false, with the reason logged, otherwise.
    virtual bool OpenUrl(std::string_view url) = 0;
};

}  // namespace engine
