#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// Creation values of a PlaneCollider.
struct PlaneColliderDef {
    // A point of the plane in the object's local space.
    Vector3 center{};
    bool isTrigger = false;
};

// An endless flat ground: the plane through the centre, facing along the object's up. It is
// never part of a Rigidbody's shape: even under one it stands on its own as a static collider.
// Bodies resting on it cost far less to simulate than on a box.
class PlaneCollider final : public Collider {
public:
    explicit PlaneCollider(PlaneColliderDef def = {})
        : Collider(Shape::Plane, def.center, def.isTrigger) {}
};

}  // namespace engine
