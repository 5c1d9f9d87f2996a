#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Component.h"

namespace scenes {

// Shrinks its UI element, never grows it, so that `size` canvas units (the element's content
// with a margin) fit inside the parent's rectangle: a tall card stays whole on a short
// landscape screen. Applied when enabled and every frame, so a turned phone is followed.
class FitInside : public engine::Component {
public:
    engine::Vector2 size{1000, 1000};

    // Sets the element's scale for the parent's current rectangle.
    void Apply();

protected:
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }
};

}  // namespace scenes
