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
// write their poses back and contact and trigger events go out (see PhysicsEvents for the
// delivery rules). The same inputs give the same results to the last bit.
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
