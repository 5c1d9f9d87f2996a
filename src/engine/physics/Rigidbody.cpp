/*
 * Keeps a body's settings in plain fields and passes changes on to a Bullet body that the scene's
 * PhysicsWorld owns. Enabling the component registers it there; the world builds the Bullet body
 * later, so calls made in between find none. Mass, drag, gravity and constraints are stored first
 * and read when the body is built, while velocities and forces wait in the pending fields. No
 * Bullet pointer is held here: body() looks it up by slot on every call.
 */
#include "engine/physics/Rigidbody.h"

#include <string>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/physics/detail/PhysicsWorldImpl.h"
#include "engine/time/Time.h"

namespace engine {

using namespace physics_detail;

namespace {

// Above zero so that AddForce can divide by the mass, and because Bullet takes a mass of 0 to mean
// an immovable body.
constexpr float kMinMass = 1e-4f;

// Written as mass > 0 so that NaN, which fails every comparison, falls back too.
float SafeMass(float mass) {
    if (mass > 0) return mass;
    Debug::LogWarning("Rigidbody mass must be positive; using " + std::to_string(kMinMass) +
                      " kg instead. Set a positive mass on the body.");
    return kMinMass;
}

// Zeroes the frozen axes: (3, 2, 1) with FreezePositionY gives (3, 0, 1) when angular is false.
Vector3 Mask(Vector3 v, RigidbodyConstraints c, bool angular) {
    using RC = RigidbodyConstraints;
    const RC x = angular ? RC::FreezeRotationX : RC::FreezePositionX;
    const RC y = angular ? RC::FreezeRotationY : RC::FreezePositionY;
    const RC z = angular ? RC::FreezeRotationZ : RC::FreezePositionZ;
    return {HasAll(c, x) ? 0.0f : v.x, HasAll(c, y) ? 0.0f : v.y, HasAll(c, z) ? 0.0f : v.z};
}

btVector3 Factor(RigidbodyConstraints c, bool angular) {
    return ToBt(Mask(Vector3::one(), c, angular));
}

}  // namespace

Rigidbody::Rigidbody(RigidbodyDef def)
    : mass_(SafeMass(def.mass)),
      isKinematic_(def.isKinematic),
      useGravity_(def.useGravity),
      constraints_(def.constraints),
      drag_(def.drag),
      angularDrag_(def.angularDrag) {}

Rigidbody::~Rigidbody() = default;

PhysicsWorld* Rigidbody::world() const { return scene().FindSystem<PhysicsWorld>(); }

// Null without a slot, without a world, or when the slot is empty. A non-null result therefore
// also means that world() and EntryOf succeed, which the setters rely on.
btRigidBody* Rigidbody::body() const {
    if (slot_ < 0) return nullptr;
    PhysicsWorld* w = world();
    if (w == nullptr) return nullptr;
    BodyEntry* e = w->impl_->EntryOf(*this);
    return e != nullptr ? e->body.get() : nullptr;
}

void Rigidbody::OnEnable() { scene().System<PhysicsWorld>().Register(*this); }

void Rigidbody::OnDisable() {
    if (PhysicsWorld* w = world()) w->Unregister(*this);
}

// A kinematic body only stores the value; ApplyBodyFlags uses it once the body turns dynamic.
void Rigidbody::SetMass(float value) {
    mass_ = SafeMass(value);
    if (btRigidBody* b = body(); b != nullptr && !isKinematic_) {
        btVector3 inertia(0, 0, 0);
        // Without colliders the inertia stays zero, which Bullet treats as infinite: the body
        // moves but no torque turns it.
        if (BodyEntry* e = world()->impl_->EntryOf(*this); !e->keys.empty())
            e->shape->calculateLocalInertia(mass_, inertia);
        b->setMassProps(mass_, inertia);
        b->updateInertiaTensor();
        // Bullet keeps gravity as a force, acceleration times mass, so it is given again for the
        // new mass.
        if (useGravity_) b->setGravity(ToBt(world()->gravity()));
        b->activate(true);
    }
}

void Rigidbody::SetKinematic(bool value) {
    if (isKinematic_ == value) return;
    isKinematic_ = value;
    if (PhysicsWorld* w = world(); w != nullptr && physicsId_ != 0) w->BodyChanged(*this);
}

void Rigidbody::SetUseGravity(bool value) {
    useGravity_ = value;
    if (btRigidBody* b = body(); b != nullptr && !isKinematic_) {
        b->setGravity(value ? ToBt(world()->gravity()) : btVector3(0, 0, 0));
        b->activate(true);
    }
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
    constraints_ = value;
    if (btRigidBody* b = body()) {
        b->setLinearFactor(Factor(value, false));
        b->setAngularFactor(Factor(value, true));
        // Bullet's factors scale forces and impulses, not the velocity a body already has. Without
        // this a newly frozen axis would keep drifting; the new factors must be set first.
        b->setLinearVelocity(b->getLinearVelocity() * b->getLinearFactor());
        b->setAngularVelocity(b->getAngularVelocity() * b->getAngularFactor());
        if (!isKinematic_) b->activate(true);
    }
}

// setDamping replaces both values at once, so the angular one is passed again unchanged.
void Rigidbody::SetDrag(float value) {
    drag_ = value;
    if (btRigidBody* b = body())
        b->setDamping(world()->impl_->DampingFor(drag_), world()->impl_->DampingFor(angularDrag_));
}

void Rigidbody::SetAngularDrag(float value) {
    angularDrag_ = value;
    if (btRigidBody* b = body())
        b->setDamping(world()->impl_->DampingFor(drag_), world()->impl_->DampingFor(angularDrag_));
}

Vector3 Rigidbody::velocity() const {
    if (btRigidBody* b = body()) return Mask(FromBt(b->getLinearVelocity()), constraints_, false);
    // The pending value is stored unmasked and masked on reading, so constraints changed before
    // the build still count.
    return Mask(pendingVelocity_, constraints_, false);
}

void Rigidbody::SetVelocity(Vector3 value) {
    if (btRigidBody* b = body()) {
        if (isKinematic_) return;  // a kinematic body's velocity comes from its motion
        b->setLinearVelocity(ToBt(Mask(value, constraints_, false)));
        b->activate(true);
        return;
    }
    pendingVelocity_ = value;
    pendingSet_ = true;
}

Vector3 Rigidbody::angularVelocity() const {
    if (btRigidBody* b = body()) return Mask(FromBt(b->getAngularVelocity()), constraints_, true);
    return Mask(pendingAngularVelocity_, constraints_, true);
}

void Rigidbody::SetAngularVelocity(Vector3 value) {
    if (btRigidBody* b = body()) {
        if (isKinematic_) return;
        b->setAngularVelocity(ToBt(Mask(value, constraints_, true)));
        b->activate(true);
        return;
    }
    pendingAngularVelocity_ = value;
    pendingSet_ = true;
}

// Before the build, a force of 10 on 2 kg with a 0.02 s step adds 10 * 0.02 / 2 = 0.1 m/s, and an
// impulse of 10 adds 5 m/s.
void Rigidbody::AddForce(Vector3 value, ForceMode mode) {
    if (isKinematic_) return;
    btRigidBody* b = body();
    if (b == nullptr) {
        // Not simulated yet: fold it into the starting velocity.
        const float dt = time().fixedDeltaTime;
        switch (mode) {
            case ForceMode::Force:
                pendingVelocity_ += value * (dt / mass_);
                break;
            case ForceMode::Acceleration:
                pendingVelocity_ += value * dt;
                break;
            case ForceMode::Impulse:
                pendingVelocity_ += value / mass_;
                break;
            case ForceMode::VelocityChange:
                pendingVelocity_ += value;
                break;
        }
        pendingSet_ = true;
        return;
    }
    switch (mode) {
        case ForceMode::Force:
            b->applyCentralForce(ToBt(value));
            break;
        case ForceMode::Acceleration:
            b->applyCentralForce(ToBt(value * mass_));
            break;
        case ForceMode::Impulse:
            b->applyCentralImpulse(ToBt(value));
            break;
        case ForceMode::VelocityChange:
            // setLinearVelocity ignores the linear factor, unlike the force and impulse calls, so
            // frozen axes are masked by hand.
            b->setLinearVelocity(b->getLinearVelocity() + ToBt(value) * b->getLinearFactor());
            break;
    }
    // Bullet's force and impulse calls do not wake a sleeping body.
    b->activate(true);
}

Vector3 Rigidbody::position() const {
    if (btRigidBody* b = body()) return FromBt(b->getWorldTransform().getOrigin());
    return transform().position();
}

Quaternion Rigidbody::rotation() const {
    if (btRigidBody* b = body()) return FromBt(b->getWorldTransform().getRotation());
    return transform().rotation();
}

// The transform is written first, so that the pose version stored below already counts this write
// and transform and body are in step.
void Rigidbody::SetPosition(Vector3 value) {
    transform().SetPosition(value);
    if (btRigidBody* b = body()) {
        btTransform pose = b->getWorldTransform();
        pose.setOrigin(ToBt(value));
        b->setWorldTransform(pose);
        b->setInterpolationWorldTransform(pose);  // a teleport: no velocity from it
        if (!isKinematic_) b->activate(true);
        BodyEntry& e = *world()->impl_->EntryOf(*this);
        e.poseVersion = transform().poseVersion();
        // A kinematic body's motion is measured from here, so the jump is left out of it.
        e.stepPose = pose;
    }
}

void Rigidbody::SetRotation(Quaternion value) {
    transform().SetRotation(value);
    if (btRigidBody* b = body()) {
        btTransform pose = b->getWorldTransform();
        // Bullet needs a unit quaternion for a rotation.
        pose.setRotation(ToBt(value.normalized()));
        b->setWorldTransform(pose);
        b->setInterpolationWorldTransform(pose);
        if (!isKinematic_) b->activate(true);
        BodyEntry& e = *world()->impl_->EntryOf(*this);
        e.poseVersion = transform().poseVersion();
        e.stepPose = pose;
    }
}

// False before the body is built.
bool Rigidbody::IsSleeping() const {
    btRigidBody* b = body();
    return b != nullptr && b->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
    if (btRigidBody* b = body()) b->activate(true);
}

}  // namespace engine
