#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "scenes/icons/Icon.h"

namespace scenes {

// The game's icons (settings, sharing, gems, cells...) as white shapes on a transparent
// ground, drawn in code; an Image's colour tints them.
class GameIcons {
public:
    // A square icon texture of `size` pixels.
    static std::shared_ptr<engine::Texture> DrawIcon(Icon icon, int size = 128);
    // The icon as a sprite named after it.
    static std::shared_ptr<const engine::Sprite> IconSprite(Icon icon, int size = 128);
    // The icon's name ("gear", "sound-off").
    static std::string_view Name(Icon icon);
};

}  // namespace scenes
