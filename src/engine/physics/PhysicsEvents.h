#pragma once

namespace engine {

class Collider;
class Collision;
class GameObject;

// Hands physics callbacks to the components of one object. An object receives nothing
// once it is inactive or its destruction is queued, and a component receives nothing
// while it is disabled, not yet awake, or queued for destruction; a callback that
// deactivates or destroys the object stops delivery to the rest of its components.
class PhysicsEvents {
public:
    // True while the object may receive physics callbacks.
    static bool Receives(const GameObject& object);
    // OnCollisionEnter to every live component of the object.
    static void CollisionEnter(GameObject& object, const Collision& collision);
    // OnCollisionExit to every live component of the object.
    static void CollisionExit(GameObject& object, const Collision& collision);
    // OnTriggerEnter to every live component of the object.
    static void TriggerEnter(GameObject& object, Collider& other);
};

}  // namespace engine
