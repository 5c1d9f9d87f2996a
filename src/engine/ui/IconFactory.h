#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

// Draws pictures in code: icons and rounded boxes as white shapes with anti-aliased edges on
// a transparent ground (an Image's colour tints them). Shapes are signed distance fields
// (see Sdf) sampled once per pixel, so edges are smooth at any size.
class IconFactory {
public:
    // A square texture of `size` pixels of the shape whose signed distance `distance` gives
    // over -1..1 in both axes.
    static std::shared_ptr<Texture> DrawShape(int size,
                                              const std::function<float(Vector2)>& distance);
    // The shape as a sprite called `name`.
    static std::shared_ptr<const Sprite> ShapeSprite(std::string name, int size,
                                                     const std::function<float(Vector2)>& distance);
    // A filled rounded rectangle covering the whole texture.
    static std::shared_ptr<Texture> DrawRoundedRect(int width, int height, float radius);
    // The rounded rectangle as a sprite.
    static std::shared_ptr<const Sprite> RoundedRectSprite(int width, int height, float radius);
    // A filled circle (joystick ring and knob, dots).
    static std::shared_ptr<const Sprite> CircleSprite(int size = 128);
};

}  // namespace engine
