#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/math/Vector3.h"
#include "engine/object/SceneSystem.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class CharacterJoint;
class Collider;
class Rigidbody;
class Scene;

// The scene's physics: one Bullet world stepped once per fixed step after FixedUpdate.
// Before the step, scripted moves of transforms reach the bodies; after it, dynamic bodies
// write their poses back and contact and trigger events go out. The same inputs give the
// same results to the last bit.
//
// Events, after each step, from the touching collider pairs compared with the step before:
// exits first, then enters, each to both sides (the collider's object, and its body's object
// when that is a parent). Solid contacts need a dynamic body on one side; trigger overlaps
// need a body (dynamic or kinematic) on one side. Bones of one ragdoll, a body's own
// triggers and jointed bodies never touch.
//  - A pair starts touching within 1 cm and stays touching while its shapes are within
//    2 cm of each other (the contact threshold), however the bodies are built: a runner
//    resting against a wall keeps its contact until it moves away.
//  - An enter goes to a side only while both sides are live (active, not queued for
//    destruction): a callback that hides or destroys an object silences the events of its
//    other contacts in the same step.
//  - A side hears an exit only for a contact whose enter it heard.
//  - A collider that leaves the world (disabled, its object deactivated or destroyed) ends
//    its contacts: the other side hears OnCollisionExit at the next step; the side that left
//    hears nothing. Coming back while still touching is a new contact, with a new enter on
//    both sides.
// A collider's layer, size and offsets are read when it (or its body) is built; a scale
// change of a standalone collider is noticed when its object moves.
class PhysicsWorld final : public SceneSystem {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // World gravity (default (0, -9.81, 0)).
    Vector3 gravity() const;
    void SetGravity(Vector3 value);
    // Stops (or restores) contacts between two layers.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    // True when the two layers do not touch.
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;

    // The nearest collider along a ray, if any within maxDistance.
    std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                      RaycastQuery query = {});

    // Number of steps taken so far.
    std::uint64_t stepCount() const;
    // Advances the simulation one fixed step and delivers its events.
    void FixedStep(float fixedDeltaTime) override;
    // Notes where kinematic bodies stand at the end of the frame.
    void LateStep() override;

private:
    friend class Collider;
    friend class Rigidbody;
    friend class CharacterJoint;
    struct Impl;

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void ColliderChanged(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    void BodyChanged(Rigidbody& body);
    void Register(CharacterJoint& joint);
    void Unregister(CharacterJoint& joint);

    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
