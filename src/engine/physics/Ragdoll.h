#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {

class Rigidbody;

// A body of jointed bones (made by RagdollBuilder from a bone table) on its root object, the
// root bone. Gives the bones a hit's momentum and tells when they have come to rest; the
// root's position is where the body lies.
class Ragdoll final : public Component {
public:
    // Every bone, the root (this object's body) first.
    const std::vector<Ref<Rigidbody>>& bones() const { return bones_; }
    // Sum of the bones' masses.
    float totalMass() const;
    // Gives every bone the same change of velocity.
    void AddVelocity(Vector3 change);
    // Spreads a momentum (newton-seconds) over the bones by mass: the whole body takes it.
    void AddImpulse(Vector3 impulse);
    // True when every bone is asleep or slower than the thresholds (m/s, rad/s).
    bool IsAtRest(float maxSpeed = 0.1f, float maxAngularSpeed = 0.5f) const;
    // Where the body lies: the root bone's position.
    Vector3 restingPosition() const;

private:
    friend class RagdollBuilder;
    std::vector<Ref<Rigidbody>> bones_;
};

}  // namespace engine
