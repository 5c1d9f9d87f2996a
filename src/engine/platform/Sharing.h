#pragma once

#include <string_view>

#include "engine/platform/ShareRequest.h"

namespace engine {

struct Texture;

// The system's share sheet, or what stands for it where there is none.
class Sharing {
public:
    virtual ~Sharing() = default;
    // True where the system shows a share sheet (a phone); false where sharing is a
    // local stand-in such as the clipboard.
    virtual bool hasShareSheet() const = 0;
    // Shares a text.
    virtual void ShareText(const ShareRequest& request) = 0;
    // Shares a picture with a text; `pictureName` names the stored picture.
    virtual void ShareImage(const ShareRequest& request, const Texture& picture,
                            std::string_view pictureName) = 0;
};

}  // namespace engine
