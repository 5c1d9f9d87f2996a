#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// What one side of a contact learns about the other, passed to OnCollisionEnter and
// OnCollisionExit. The pointers are for use within the callback. On an exit the other
// object may already be destroyed; then they are null (an enter always has them).
class Collision {
public:
    Collision(Ref<Collider> collider, Ref<Rigidbody> rigidbody, Vector3 point, Vector3 normal,
              Vector3 relativeVelocity)
        : collider_(std::move(collider)),
          rigidbody_(std::move(rigidbody)),
          point_(point),
          normal_(normal),
          relativeVelocity_(relativeVelocity) {}

    // The other collider, or null once destroyed.
    Collider* collider() const;
    // The other collider's object, or null once destroyed.
    GameObject* gameObject() const;
    // The other collider's transform, or null once destroyed.
    Transform* transform() const;
    // The body the other collider moves with; null for a static collider.
    Rigidbody* rigidbody() const;
    // World point where the two touch (the deepest point of the contact).
    Vector3 point() const { return point_; }
    // Unit normal pointing from the other collider towards this one.
    Vector3 normal() const { return normal_; }
    // The other body's velocity minus this one's, taken just before the step that made the
    // contact (for an exit, before the step that ended it).
    Vector3 relativeVelocity() const { return relativeVelocity_; }

private:
    Ref<Collider> collider_;
    Ref<Rigidbody> rigidbody_;
    Vector3 point_;
    Vector3 normal_;
    Vector3 relativeVelocity_;
};

}  // namespace engine
