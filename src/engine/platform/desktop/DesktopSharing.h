#pragma once

#include <filesystem>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/platform/ScreenToast.h"
#include "engine/platform/Sharing.h"

namespace engine {
class Engine;
}

namespace engine::desktop {

// Sharing on a desktop, which has no share sheet: the text goes to the clipboard (when a window
// exists) and a small "Copied to clipboard" toast shows for two seconds. A picture is written to
// the data folder's "shared" folder and its path goes to the clipboard after the text.
class DesktopSharing final : public Sharing {
public:
    DesktopSharing(Engine& engine, std::filesystem::path dataDirectory);

    bool hasShareSheet() const override { return false; }
    void ShareText(const ShareRequest& request) override;
    void ShareImage(const ShareRequest& request, const Texture& picture,
                    std::string_view pictureName) override;

    // Removes the toast once its time is up (the services module calls it per frame).
    void Step() { toast_.Step(); }
    // The toast on screen, if any.
    Ref<GameObject> toast() const { return toast_.toast(); }

    static constexpr const char* kToastText = "Copied to clipboard";
    static constexpr double kToastSeconds = 2.0;

private:
    bool Copy(const std::string& text);

    Engine& engine_;
    std::filesystem::path dataDirectory_;
    ScreenToast toast_;
};

}  // namespace engine::desktop
