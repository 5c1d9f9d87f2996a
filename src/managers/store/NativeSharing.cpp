/*
 * Passes share requests on to the platform's sharing service, packing the three strings into one
 * request; nothing is kept between calls.
 */
#include "managers/store/NativeSharing.h"

#include "engine/log/Debug.h"
#include "engine/platform/Platform.h"

void NativeSharing::ShareText(engine::Platform& platform, const std::string& text,
                              const std::string& subject, const std::string& chooser) {
    engine::Sharing& sharing = platform.sharing();
    if (!sharing.hasShareSheet())
        engine::Debug::Log("Sharing => " + text + ", " + subject + " , " + chooser);
    sharing.ShareText({.text = text, .subject = subject, .chooserTitle = chooser});
}

void NativeSharing::ShareImage(engine::Platform& platform, const std::string& text,
                               const std::string& subject, const std::string& chooser,
                               const engine::Texture& picture, std::string_view pictureName) {
    // Unlike ShareText, this path logs nothing and does not ask whether a share sheet exists; the
    // sharing service gets the request either way.
    platform.sharing().ShareImage({.text = text, .subject = subject, .chooserTitle = chooser},
                                  picture, pictureName);
}
