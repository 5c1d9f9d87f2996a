#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/steering/SteeringBehaviour.h"

namespace engine {

// Wanders at random (a target jittering on the front half of a circle ahead of the body)
// while feeling ahead with five rays for static colliders and keeping inside a play-area
// rectangle. The heading swings towards where it wants to go over `turnTime`, never faster
// than `maxTurnRate`, so that the body roams in long curves instead of circling on the spot.
class WanderBehaviour final : public SteeringBehaviour {
public:
    // Distance of the wander circle's centre ahead of the body.
    float wanderDistance = 2.0f;
    // Radius of the wander circle: larger gives wider turns.
    float wanderRadius = 1.0f;
    // How far the target on the circle may move per second.
    float wanderJitter = 6.0f;
    // Length of the middle feeler ray; the side feelers are three quarters of it, the
    // whiskers at the flanks (75 degrees) two fifths.
    float feelerLength = 2.5f;
    // Angle of the side feelers from the heading, degrees.
    float feelerAngle = 35.0f;
    // Height of the feelers above the body's origin (clear of the ground they run over).
    float feelerHeight = 0.5f;
    // Strength of the turn away from what the feelers touch.
    float avoidanceWeight = 4.0f;
    // Most degrees per second the heading turns, for wandering and avoiding alike.
    float maxTurnRate = 120.0f;
    // Seconds in which the heading would swing onto the wanted way, before the rate limit.
    float turnTime = 1.0f;
    // Layers the feelers see.
    unsigned obstacleLayers = ~0u;
    // The allowed area on the ground: x is world x, y is world z. Empty (zero size) for none.
    Rect playArea;
    // Distance from the edges of the area at which the body starts turning back.
    float areaMargin = 1.0f;
    // Getting unstuck: a body that has not moved `stuckDistance` within `stuckSeconds` (wedged
    // in a gap, or pressed on a prop its feelers pass over) turns round. 0 turns it off.
    float stuckSeconds = 0.0f;
    float stuckDistance = 0.3f;

    // The current direction of travel (horizontal, unit length).
    Vector3 heading() const { return heading_; }

protected:
    void OnEnable() override;
    void FixedUpdate() override;

private:
    Vector3 Avoidance(Vector3 position) const;
    Vector3 AreaPush(Vector3 position) const;

    Vector3 heading_;
    Vector3 wanderTarget_;  // on the circle, in the heading's frame (x right, z ahead)
    int turningRound_ = 0;  // the side of a turn of more than 90 degrees under way, or 0
    Vector3 stuckFrom_;
    float stuckFor_ = -1;  // seconds since stuckFrom_ was taken; below 0 when not yet
};

}  // namespace engine
