#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace scenes {

// Pictures the game draws in code: icons as white shapes on a transparent ground (an Image's
// colour tints them), the soft drop shadow under cards and buttons, and the sky gradient.
// Shapes are signed distance fields sampled once per pixel, so edges are smooth.
class GameArt {
public:
    // The icons of the game's own buttons.
    enum class Icon { AddBucket, Star, Video, Hand, Pencil, Splotch, Count };

    // A square icon of `size` pixels.
    static std::shared_ptr<const engine::Sprite> IconSprite(Icon icon, int size = 160);
    // A blurred rounded rectangle for a shadow: the shape fills the middle and fades out over
    // `blur` of each side (all in pixels of the texture, drawn at a quarter of layout size).
    static std::shared_ptr<const engine::Sprite> ShadowSprite(int width, int height, float radius,
                                                              float blur);
    // A vertical two-colour gradient (top to bottom).
    static std::shared_ptr<const engine::Sprite> GradientSprite(engine::Color top,
                                                                engine::Color bottom,
                                                                int height = 256);
};

}  // namespace scenes
