/*
 * Treats a set of jointed bodies as one: sums their masses, spreads velocity or momentum over them
 * and tests whether they have settled, skipping references that no longer resolve to a body.
 */
#include "engine/physics/Ragdoll.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

float Ragdoll::totalMass() const {
    float sum = 0;
    for (const auto& bone : bones_)
        if (Rigidbody* rb = bone.Get()) sum += rb->mass();
    return sum;
}

void Ragdoll::AddVelocity(Vector3 change) {
    for (const auto& bone : bones_)
        if (Rigidbody* rb = bone.Get()) rb->AddForce(change, ForceMode::VelocityChange);
}

void Ragdoll::AddImpulse(Vector3 impulse) {
    // Dividing by the total gives one shared velocity change: 120 N·s on 60 kg adds 2 m/s to each
    // bone.
    const float mass = totalMass();
    if (mass > 0) AddVelocity(impulse / mass);
}

bool Ragdoll::IsAtRest(float maxSpeed, float maxAngularSpeed) const {
    for (const auto& bone : bones_) {
        Rigidbody* rb = bone.Get();
        if (rb == nullptr || rb->IsSleeping()) continue;
        if (rb->velocity().magnitude() > maxSpeed ||
            rb->angularVelocity().magnitude() > maxAngularSpeed)
            return false;
    }
    return true;
}

Vector3 Ragdoll::restingPosition() const { return transform().position(); }

}  // namespace engine
