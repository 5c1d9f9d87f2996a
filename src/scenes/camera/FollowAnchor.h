#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Transform;
}

namespace scenes {

// The point the follow camera follows: it keeps the runner's height but makes only part of
// its moves, so the camera travels less than the runner and the houses at both ends and the
// far side of the block stay on screen without the camera backing far away. It moves in
// Update, before the camera's follow step.
class FollowAnchor : public engine::Component {
public:
    engine::Ref<engine::Transform> runner;
    float sideways = 0.35f;
    // The part of the runner's moves toward and away from the camera that the point makes,
    // about the depth `depthCentre`.
    float depthwise = 0.5f;
    float depthCentre = 0;
    // Where the point is for a runner position.
    engine::Vector3 PointFor(engine::Vector3 runnerPosition) const {
        return {runnerPosition.x * sideways, runnerPosition.y,
                depthCentre + (runnerPosition.z - depthCentre) * depthwise};
    }

protected:
    void Update() override;
};

}  // namespace scenes
