#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/steering/SteeringBehaviour.h"

namespace engine {

class Transform;

// Goes straight to a target, slowing down inside `slowingRadius` and stopping within
// `arriveDistance` of it, where it stays until the target moves away.
class ArriveBehaviour final : public SteeringBehaviour {
public:
    // The object to reach; when empty, `targetPosition` is used.
    Ref<Transform> target;
    // The point to reach when there is no target object.
    Vector3 targetPosition;
    // Distance from the target at which slowing down begins.
    float slowingRadius = 2.0f;
    // Distance from the target that counts as arrived.
    float arriveDistance = 0.1f;

    // The point being steered to.
    Vector3 goal() const;
    // True when within `arriveDistance` of the goal (horizontally).
    bool HasArrived() const;

protected:
    void FixedUpdate() override;
};

}  // namespace engine
