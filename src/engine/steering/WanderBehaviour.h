#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/steering/SteeringBehaviour.h"

namespace engine {

// Wanders at random (a target jittering on a circle ahead of the body) while feeling ahead
// with three rays for static colliders and keeping inside a play-area rectangle.
class WanderBehaviour final : public SteeringBehaviour {
public:
    // Distance of the wander circle's centre ahead of the body.
    float wanderDistance = 2.0f;
    // Radius of the wander circle: larger gives wider turns.
    float wanderRadius = 1.0f;
    // How far the target on the circle may move per second.
    float wanderJitter = 3.0f;
    // Length of the middle feeler ray; the side feelers are three quarters of it.
    float feelerLength = 2.5f;
    // Angle of the side feelers from the heading, degrees.
    float feelerAngle = 35.0f;
    // Height of the feelers above the body's origin (clear of the ground they run over).
    float feelerHeight = 0.5f;
    // Strength of the turn away from what the feelers touch.
    float avoidanceWeight = 4.0f;
    // Layers the feelers see.
    unsigned obstacleLayers = ~0u;
    // The allowed area on the ground: x is world x, y is world z. Empty (zero size) for none.
    Rect playArea;
    // Distance from the edges of the area at which the body starts turning back.
    float areaMargin = 1.0f;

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
};

}  // namespace engine
