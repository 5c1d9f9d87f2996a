#pragma once

#include <memory>

#include "engine/platform/Sharing.h"

namespace engine {
class ScreenToast;
}

namespace engine::web {

// The Web Share API's sheet where the browser has one (phones); elsewhere the text goes to the
// clipboard with the desktop's "Copied to clipboard" toast. A picture is shared as a PNG file
// where the sheet takes files, else only its text is copied.
class WebSharing final : public Sharing {
public:
    explicit WebSharing(std::shared_ptr<ScreenToast> toast);

    bool hasShareSheet() const override;
    void ShareText(const ShareRequest& request) override;
    void ShareImage(const ShareRequest& request, const Texture& picture,
                    std::string_view pictureName) override;

    static constexpr const char* kToastText = "Copied to clipboard";
    static constexpr double kToastSeconds = 2.0;

private:
    void Copy(const std::string& text);

    std::shared_ptr<ScreenToast> toast_;
};

}  // namespace engine::web
