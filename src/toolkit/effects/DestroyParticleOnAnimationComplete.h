#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/render/Sprite.h"
#include "engine/time/Routine.h"

// Plays a sprite sheet once at 20 pictures per second on the object's sprite renderer,
// then optionally destroys the object.
class DestroyParticleOnAnimationComplete : public engine::Component {
public:
    // The frames, in order.
    std::vector<std::shared_ptr<const engine::Sprite>> sprites;
    // Destroy the object after the last frame.
    bool destroyAuto = false;

    // Tints the sprite renderer on the same object.
    void SetColor(engine::Color color);

protected:
    void Start() override;

private:
    engine::Routine Play();
};
