#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Icon.h"

namespace engine {

// Draws the game's pictures in code: icons and rounded boxes as white shapes with
// anti-aliased edges on a transparent ground (an Image's colour tints them). Shapes are
// signed distance fields sampled once per pixel, so edges are smooth at any size.
class IconFactory {
public:
    // A square icon texture of `size` pixels.
    static std::shared_ptr<Texture> DrawIcon(Icon icon, int size = 128);
    // The icon as a sprite named after it.
    static std::shared_ptr<const Sprite> IconSprite(Icon icon, int size = 128);
    // A filled rounded rectangle covering the whole texture.
    static std::shared_ptr<Texture> DrawRoundedRect(int width, int height, float radius);
    // The rounded rectangle as a sprite.
    static std::shared_ptr<const Sprite> RoundedRectSprite(int width, int height, float radius);
    // A filled circle (joystick ring and knob, dots).
    static std::shared_ptr<const Sprite> CircleSprite(int size = 128);
    // The icon's name ("gear", "sound-off").
    static std::string_view Name(Icon icon);
};

}  // namespace engine
