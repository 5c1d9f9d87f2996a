#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

// Base of the shapes the physics world knows. A collider moves with the nearest Rigidbody
// on its object or an ancestor; without one it is static. A trigger reports
// OnTriggerEnter instead of blocking. Enabling, disabling, activating or destroying the
// object takes it in and out of the world at the next physics step.
class Collider : public Component {
public:
    // The kinds of shape.
    enum class Shape : std::uint8_t { Box, Sphere, Capsule, Plane };

    // Which kind of shape this is.
    Shape shape() const { return shape_; }
    // Whether the collider only reports overlaps instead of blocking.
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool value);
    // Offset of the shape's centre in the object's local space.
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 value);
    // The body this collider moves with, or nullptr when it is static (for this call only).
    Rigidbody* attachedRigidbody() const;

protected:
    Collider(Shape shape, Vector3 center, bool isTrigger)
        : shape_(shape), center_(center), isTrigger_(isTrigger) {}
    void OnEnable() override;
    void OnDisable() override;
    // Tells the world that size or kind changed; the shape is rebuilt before the next step.
    void ShapeChanged();

private:
    friend class PhysicsWorld;

    Shape shape_;
    Vector3 center_;
    bool isTrigger_;
    std::uint64_t physicsId_ = 0;  // non-zero while the world holds this collider
};

}  // namespace engine
