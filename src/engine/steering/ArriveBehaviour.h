#pragma once

#include <functional>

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
    // Length of the feeler ray along the way; 0 goes straight, through nothing but physics.
    // What the feeler meets is skirted along its face, unless it lies within `goalClearance`
    // of the goal (what the goal stands against, such as the house being walked to).
    float feelerLength = 0.0f;
    float goalClearance = 1.5f;
    // Height of the feeler above the body's origin.
    float feelerHeight = 0.5f;
    // Half the width the feeler sweeps: two more rays run this far to either side of the
    // centre one, so that a body as wide as that does not catch a corner its centre passes.
    float feelerWidth = 0.0f;
    // Layers the feeler sees.
    unsigned obstacleLayers = ~0u;
    // When set, the body heads for the point this answers (from where it is, for the goal)
    // instead of straight for the goal: the next corner of a way a path finder knows.
    std::function<Vector3(Vector3 from, Vector3 goal)> waypoint;
    // Getting unstuck: when the way to the goal has not shrunk by `stuckDistance` within
    // `stuckSeconds` (caught in a corner the feeler cannot see its way out of), the body steps
    // to one side, square to the way, for `sidestepSeconds`; stuck again before it got closer,
    // it steps to the other side for twice as long, and so on (up to eight times), which
    // finds the way out of a pocket. 0 seconds turns it off.
    float stuckSeconds = 0.0f;
    float stuckDistance = 0.3f;
    float sidestepSeconds = 1.0f;

    // The point being steered to.
    Vector3 goal() const;
    // True when within `arriveDistance` of the goal (horizontally).
    bool HasArrived() const;

protected:
    void FixedUpdate() override;

private:
    // The way to go from `position` toward the goal (unit length), skirting what is ahead.
    Vector3 Way(Vector3 position, Vector3 toGoal, float distance);
    // `way`, or a side step while getting unstuck.
    Vector3 Unstuck(Vector3 way, float distance);

    float closest_ = 0;
    float sinceCloser_ = 0;
    float sidestepLeft_ = 0;
    float side_ = 1;
    int tries_ = 0;
    float skirtSide_ = 0;  // the side of the way (+1 left) an obstacle is being skirted on
};

}  // namespace engine
