#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {

class Rigidbody;

// Base of the steering behaviours: each fixed step, while enabled, a behaviour picks a
// velocity in the horizontal plane and hands it to the object's Rigidbody (its vertical
// velocity is left to physics), turning the body to face where it goes. A body with frozen
// position axes keeps its facing (a rival braced against its house stays turned as set).
class SteeringBehaviour : public Component {
public:
    // Top speed, metres per second.
    float maxSpeed = 2.5f;
    // Whether the body turns to face its direction of travel.
    bool faceTravel = true;

protected:
    // The Rigidbody on this object, or nullptr (then the behaviour does nothing).
    Rigidbody* body() const;
    // Sets the body's horizontal velocity and faces along what its constraints let through.
    void Steer(Vector3 horizontalVelocity);
    // The vector with its vertical part removed.
    static Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

private:
    // The body found last: a component never moves to another object, so it stays the one
    // until it is destroyed (a search through the components costs a cast for each).
    mutable Ref<Rigidbody> body_;
};

}  // namespace engine
