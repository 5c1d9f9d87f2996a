#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/render/Sprite.h"

namespace engine {

// A tinted quad in the world, in its object's x/y plane, centred on the object.
class SpriteRenderer : public Component {
public:
    // The picture; without one a flat quad of `color` is drawn.
    std::shared_ptr<const Sprite> sprite;
    Color color = Color::white();
    // Size of the quad in world units before the transform's scale.
    Vector2 size = Vector2::one();
    // Turns the quad to face the camera each frame instead of using the object's rotation.
    bool faceCamera = false;
};

}  // namespace engine
