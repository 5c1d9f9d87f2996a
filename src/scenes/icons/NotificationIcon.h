#pragma once

#include "engine/render/Texture.h"

namespace scenes {

// The reminder's icon ("notification_icon"): a white paint splotch with drips on the game's
// lime, in a rounded square, drawn in code.
class NotificationIcon {
public:
    static constexpr const char* kName = "notification_icon";
    // A square picture of `size` pixels.
    static engine::Texture Draw(int size = 256);
};

}  // namespace scenes
