#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

namespace engine {

class Collider;

// The nearest hit of a ray.
struct RaycastHit {
    // World point of the hit.
    Vector3 point;
    // Surface normal at the hit.
    Vector3 normal;
    // Distance from the ray's origin.
    float distance = 0;
    // The collider hit.
    Ref<Collider> collider;
};

// Which colliders a ray may hit.
struct RaycastQuery {
    // Bit per layer; a collider is hit only when its object's layer bit is set.
    unsigned layerMask = ~0u;
    // Triggers are skipped unless this is set.
    bool hitTriggers = false;
    // Only colliders without a Rigidbody (walls, houses, props).
    bool staticOnly = false;
};

}  // namespace engine
