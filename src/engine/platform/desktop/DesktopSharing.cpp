/*
 * Puts shared text on the SDL clipboard and confirms it with a toast; a picture is first saved as
 * a PNG, then its path is copied by the same route.
 */
#include "engine/platform/desktop/DesktopSharing.h"

#include <SDL2/SDL.h>

#include <system_error>

#include "engine/log/Debug.h"
#include "engine/render/PngWriter.h"
#include "engine/runtime/Engine.h"

namespace engine::desktop {
namespace {

// Letters, digits, '-' and '_' only: the name becomes a file name in the data folder.
std::string SafeFileName(std::string_view name) {
    std::string safe;
    // Other bytes are dropped, not replaced: "My pic/1" becomes "Mypic1", and so does "Mypic1", so
    // both share one file.
    for (const char c : name)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '_')
            safe += c;
    // Only ASCII is left here, so the cut at 64 cannot split a character.
    return safe.empty() ? "picture" : safe.substr(0, 64);
}

}  // namespace

DesktopSharing::DesktopSharing(Engine& engine, std::filesystem::path dataDirectory)
    : engine_(engine), dataDirectory_(std::move(dataDirectory)), toast_(engine) {}

bool DesktopSharing::Copy(const std::string& text) {
    // SDL's clipboard belongs to its video subsystem, which a run without a window never starts.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        Debug::Log("share: no window, so nothing was copied to the clipboard");
        return false;
    }
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Debug::LogWarning(std::string("share: the clipboard refused the text: ") + SDL_GetError());
        return false;
    }
    // Reached only once SDL took the text, so the toast never claims a copy that failed.
    toast_.Show(kToastText, kToastSeconds);
    return true;
}

void DesktopSharing::ShareText(const ShareRequest& request) { Copy(request.text); }

void DesktopSharing::ShareImage(const ShareRequest& request, const Texture& picture,
                                std::string_view pictureName) {
    const std::filesystem::path folder = dataDirectory_ / "shared";
    const std::filesystem::path file = folder / (SafeFileName(pictureName) + ".png");
    std::error_code ec;
    // The error code keeps this from throwing; a folder that could not be made shows up as a
    // failed write below.
    std::filesystem::create_directories(folder, ec);
    if (picture.width <= 0 || picture.height <= 0 || !PngWriter::Write(file.string(), picture)) {
        Debug::LogError("share: the picture could not be written to " + file.string());
        return;
    }
    Debug::Log("share: picture saved as " + file.string());
    // Copy's answer is ignored: the picture stays saved even when the clipboard is unavailable.
    Copy(request.text + "\n" + file.string());
}

}  // namespace engine::desktop
