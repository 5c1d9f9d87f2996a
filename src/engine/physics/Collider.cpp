/*
 * Keeps a collider's registration and shape in step with the scene's PhysicsWorld. Enabling
 * registers it and disabling removes it, while the setters go through ShapeChanged, which marks
 * the world dirty.
 */
#include "engine/physics/Collider.h"

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void Collider::SetTrigger(bool value) {
    if (isTrigger_ == value) return;
    isTrigger_ = value;
    ShapeChanged();
}

void Collider::SetCenter(Vector3 value) {
    center_ = value;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    if (shape_ == Shape::Plane) return nullptr;  // a plane never moves
    // Starts at the collider's own object, so a body there wins over one on a parent; a disabled
    // body is passed over and the search continues upward.
    for (const Transform* t = &transform(); t != nullptr; t = t->parent())
        if (Rigidbody* rb = t->gameObject().GetComponent<Rigidbody>();
            rb != nullptr && rb->isActiveAndEnabled())
            return rb;
    return nullptr;
}

void Collider::OnEnable() { scene().System<PhysicsWorld>().Register(*this); }

void Collider::OnDisable() {
    if (PhysicsWorld* world = scene().FindSystem<PhysicsWorld>()) world->Unregister(*this);
}

void Collider::ShapeChanged() {
    // Id 0 means the world does not hold this collider.
    if (physicsId_ == 0) return;
    if (PhysicsWorld* world = scene().FindSystem<PhysicsWorld>()) world->ColliderChanged(*this);
}

}  // namespace engine
