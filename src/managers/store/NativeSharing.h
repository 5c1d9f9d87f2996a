#pragma once

#include <string>
#include <string_view>

namespace engine {
class Platform;
struct Texture;
}  // namespace engine

// The system's share sheet for a text, or a picture with a text. Where the device has no
// share sheet (a desktop), the text is logged as "Sharing => text, subject , chooser" and
// the device's stand-in (the clipboard) gets it.
class NativeSharing {
public:
    // Shares `text` with `subject` through a chooser titled `chooser`.
    static void ShareText(engine::Platform& platform, const std::string& text,
                          const std::string& subject, const std::string& chooser);
    // Shares `picture` (stored under `pictureName`) with `text`.
    static void ShareImage(engine::Platform& platform, const std::string& text,
                           const std::string& subject, const std::string& chooser,
                           const engine::Texture& picture, std::string_view pictureName);

    NativeSharing() = delete;
};
