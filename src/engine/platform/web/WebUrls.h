#pragma once

#include <memory>

#include "engine/platform/UrlOpener.h"

namespace engine {
class ScreenToast;
}

namespace engine::web {

// Links open in a new tab, for the allowed schemes only (https, http, mailto). A browser
// blocks a tab that no tap opened (the review page the game offers after a win): the link
// then shows in a toast for the player to open.
class WebUrls final : public UrlOpener {
public:
    explicit WebUrls(std::shared_ptr<ScreenToast> toast);
    bool OpenUrl(std::string_view url) override;

    static constexpr double kToastSeconds = 6.0;

private:
    std::shared_ptr<ScreenToast> toast_;
};

}  // namespace engine::web
