#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Transform;
}

namespace scenes {

// The point the follow camera follows: the painter itself, held inside a rectangle of the
// ground so that the camera stops at the block's edges instead of showing what lies beyond
// them. ScreenRatioFraming sets the rectangle for the screen's aspect. It moves in Update,
// before the camera's follow step.
class FollowAnchor : public engine::Component {
public:
    engine::Ref<engine::Transform> runner;
    // Where the point may go, in x and z (y is the runner's own).
    float minX = -1e6f, maxX = 1e6f, minZ = -1e6f, maxZ = 1e6f;
    // Where the point is for a runner position.
    engine::Vector3 PointFor(engine::Vector3 runnerPosition) const;

protected:
    void Update() override;
};

}  // namespace scenes
