/*
 * Shares by way of the clipboard. ShareText and ShareImage both end in Copy, which shows a toast
 * only after the clipboard has accepted the text. ShowToast builds the toast as objects in the
 * active scene and records when it ends, and Step destroys it after that. The scene can go away
 * first, so `toast_` is looked up and checked for null before each use.
 */
#include "engine/platform/desktop/DesktopSharing.h"

#include <SDL2/SDL.h>

#include <system_error>

#include "engine/log/Debug.h"
#include "engine/object/Scene.h"
#include "engine/render/PngWriter.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::desktop {
namespace {

// Letters, digits, '-' and '_' only: the name becomes a file name in the data folder.
std::string SafeFileName(std::string_view name) {
    // Other characters are dropped, not replaced: "../my pic" becomes "mypic". Different names can
    // therefore end up as the same file, and a name with nothing left becomes "picture".
    std::string safe;
    for (const char c : name)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '_')
            safe += c;
    return safe.empty() ? "picture" : safe.substr(0, 64);
}

}  // namespace

DesktopSharing::DesktopSharing(Engine& engine, std::filesystem::path dataDirectory)
    : engine_(engine), dataDirectory_(std::move(dataDirectory)) {}

bool DesktopSharing::Copy(const std::string& text) {
    // SDL's clipboard belongs to its video subsystem, so without that there is nothing to copy to.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        Debug::Log("share: no window, so nothing was copied to the clipboard");
        return false;
    }
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Debug::LogWarning(std::string("share: the clipboard refused the text: ") + SDL_GetError());
        return false;
    }
    ShowToast();
    return true;
}

void DesktopSharing::ShareText(const ShareRequest& request) { Copy(request.text); }

void DesktopSharing::ShareImage(const ShareRequest& request, const Texture& picture,
                                std::string_view pictureName) {
    const std::filesystem::path folder = dataDirectory_ / "shared";
    const std::filesystem::path file = folder / (SafeFileName(pictureName) + ".png");
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // A folder that could not be created is noticed here, as a failed write. Returning before Copy
    // means the clipboard never gets a path to a picture that was not saved, but the text is not
    // copied either.
    if (picture.width <= 0 || picture.height <= 0 || !PngWriter::Write(file.string(), picture)) {
        Debug::LogError("share: the picture could not be written to " + file.string());
        return;
    }
    Debug::Log("share: picture saved as " + file.string());
    Copy(request.text + "\n" + file.string());
}

void DesktopSharing::ShowToast() {
    Scene* scene = engine_.scenes().activeScene();
    // Without an active scene there is no toast, yet Copy still reports success because the text
    // is on the clipboard.
    if (scene == nullptr) return;
    // `toast_` tracks a single toast, so the old one must go first or Step would never remove it.
    // It is destroyed through its own scene, which may no longer be the active one.
    if (GameObject* old = toast_.Get()) old->scene().Destroy(*old);
    GameObject& root = scene->CreateGameObject("ClipboardToast");
    root.AddComponent<Canvas>().sortingOrder = 10000;  // above every game canvas
    GameObject& box = scene->CreateGameObject("Box", &root.transform());
    box.AddComponent<RectTransform>().Place({0.5f, 0.12f}, {600, 104});
    auto& background = box.AddComponent<Image>();
    background.color = Color(0.08f, 0.09f, 0.12f, 0.88f);
    // Half the box height of 104, which makes the ends full half-circles.
    background.cornerRadius = 52;
    background.raycastTarget = false;
    GameObject& label = scene->CreateGameObject("Label", &box.transform());
    label.AddComponent<RectTransform>().Stretch();
    auto& text = label.AddComponent<Text>();
    text.text = kToastText;
    text.fontSize = 40;
    text.alignment = TextAnchor::MiddleCenter;
    text.SetColor(Color::white());
    text.raycastTarget = false;
    toast_ = root;
    // Step must compare against this same unscaled clock. A toast shown at 10.0 ends at 12.0: it
    // stays at 11.9 and is removed by the first Step at 12.0 or later.
    toastEnds_ = engine_.time().unscaledTime + kToastSeconds;
}

void DesktopSharing::Step() {
    GameObject* toast = toast_.Get();
    if (toast == nullptr || engine_.time().unscaledTime < toastEnds_) return;
    toast->scene().Destroy(*toast);
    toast_.Reset();
}

}  // namespace engine::desktop
