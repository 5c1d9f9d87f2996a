#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"

class btRigidBody;

namespace engine {

class PhysicsWorld;

// Creation values of a Rigidbody.
struct RigidbodyDef {
    // Kilograms; values at or below zero fall back to a tiny positive mass.
    float mass = 1.0f;
    // Moved only by its transform (tweens, scripts); pushes dynamic bodies, is never pushed.
    bool isKinematic = false;
    bool useGravity = true;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    // Fraction of velocity lost per second, as 1 / (1 + drag * dt) per step.
    float drag = 0.0f;
    float angularDrag = 0.05f;
};

// Puts its object (and the colliders on it and on children without a body of their own)
// under physics. A dynamic body writes its pose to the transform after every step; moving
// the transform by script teleports the body. A kinematic body follows its transform and
// takes the velocity of that motion over the time it took (the frames since the last step
// for a move made by a tween or in Update, one step for a move made in FixedUpdate); a move
// faster than 100 m/s is a jump and gives no velocity, like SetPosition. A body switched off
// (disabled, or its object deactivated) comes back at rest. The body's centre of mass is its
// object's origin.
class Rigidbody final : public Component {
public:
    explicit Rigidbody(RigidbodyDef def = {});
    ~Rigidbody() override;

    // Kilograms.
    float mass() const { return mass_; }
    void SetMass(float value);
    // Whether the body follows its transform instead of being simulated.
    bool isKinematic() const { return isKinematic_; }
    void SetKinematic(bool value);
    // Whether the world's gravity acts on the body.
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool value);
    // Frozen axes; RigidbodyConstraints::None frees every axis.
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints value);
    // Linear damping (see RigidbodyDef::drag).
    float drag() const { return drag_; }
    void SetDrag(float value);
    // Angular damping.
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float value);

    // World velocity in metres per second (frozen axes read and write as zero).
    Vector3 velocity() const;
    void SetVelocity(Vector3 value);
    // World angular velocity in radians per second.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 value);
    // Adds a force, acceleration, impulse or velocity change at the centre of mass.
    void AddForce(Vector3 value, ForceMode mode = ForceMode::Force);

    // The body's world position (its object's origin).
    Vector3 position() const;
    // Teleports the body and its transform now, keeping its velocity.
    void SetPosition(Vector3 value);
    // The body's world rotation.
    Quaternion rotation() const;
    // Turns the body and its transform now.
    void SetRotation(Quaternion value);

    // True while the simulation has put the body to sleep (no motion to integrate).
    bool IsSleeping() const;
    // Wakes a sleeping body.
    void WakeUp();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    PhysicsWorld* world() const;
    // The built Bullet body, or nullptr before the world has built it.
    btRigidBody* body() const;

    float mass_;
    bool isKinematic_;
    bool useGravity_;
    RigidbodyConstraints constraints_;
    float drag_;
    float angularDrag_;
    // Held here while the world has not built the body yet.
    Vector3 pendingVelocity_{};
    Vector3 pendingAngularVelocity_{};
    bool pendingSet_ = false;
    std::uint64_t physicsId_ = 0;  // non-zero while registered
    int slot_ = -1;                // index of the built body in the world, -1 when none
};

}  // namespace engine
