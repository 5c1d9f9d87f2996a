/*
 * Resolves the stored Refs anew on each call, so a collider destroyed since the contact yields
 * null, which is checked before its object or transform is reached.
 */
#include "engine/physics/Collision.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider* Collision::collider() const { return collider_.Get(); }

Rigidbody* Collision::rigidbody() const { return rigidbody_.Get(); }

GameObject* Collision::gameObject() const {
    Collider* c = collider_.Get();
    return c != nullptr ? &c->gameObject() : nullptr;
}

Transform* Collision::transform() const {
    Collider* c = collider_.Get();
    return c != nullptr ? &c->transform() : nullptr;
}

}  // namespace engine
