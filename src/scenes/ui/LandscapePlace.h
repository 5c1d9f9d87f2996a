#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Component.h"

namespace scenes {

// A second placement of a UI element for a parent wider than it is tall (a landscape
// window or a turned phone), where a layout made for an upright phone would cover the
// scene. The element's own placement, taken when it wakes, serves an upright parent.
// Applied when enabled and every frame, so a turn is followed.
class LandscapePlace : public engine::Component {
public:
    engine::Vector2 anchor{0.5f, 0.5f};
    engine::Vector2 position;
    float scale = 1;

    // Places the element for its parent's current shape.
    void Apply();

protected:
    void Awake() override;
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }

private:
    engine::Vector2 uprightAnchor_{0.5f, 0.5f}, uprightPosition_;
    float uprightScale_ = 1;
};

}  // namespace scenes
