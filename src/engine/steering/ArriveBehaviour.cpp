#include "engine/steering/ArriveBehaviour.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Engine.h"

namespace engine {

Vector3 ArriveBehaviour::goal() const {
    if (Transform* t = target.Get()) return t->position();
    return targetPosition;
}

bool ArriveBehaviour::HasArrived() const {
    const Rigidbody* rb = body();
    const Vector3 at = rb != nullptr ? rb->position() : transform().position();
    return Flat(goal() - at).magnitude() <= arriveDistance;
}

void ArriveBehaviour::FixedUpdate() {
    Rigidbody* rb = body();
    if (rb == nullptr) return;
    const Vector3 to = Flat(goal() - rb->position());
    const float distance = to.magnitude();
    if (distance <= arriveDistance) {
        Steer(Vector3::zero());
        return;
    }
    float speed = maxSpeed * std::min(1.0f, slowingRadius > 0 ? distance / slowingRadius : 1.0f);
    // Never overshoot within one step.
    const float dt = time().fixedDeltaTime;
    if (dt > 0) speed = std::min(speed, distance / dt);
    Steer(Way(rb->position(), to / distance, distance) * speed);
}

Vector3 ArriveBehaviour::Way(Vector3 position, Vector3 toGoal, float distance) const {
    if (feelerLength <= 0) return toGoal;
    const float reach = std::min(feelerLength, distance - goalClearance);
    if (reach <= 0) return toGoal;
    PhysicsWorld& world = scene().System<PhysicsWorld>();
    const auto hit = world.Raycast(position + Vector3{0, feelerHeight, 0}, toGoal, reach,
                                   RaycastQuery{.layerMask = obstacleLayers, .staticOnly = true});
    if (!hit) return toGoal;
    const Vector3 normal = Flat(hit->normal).normalized();
    if (normal.sqrMagnitude() == 0) return toGoal;
    // Along the face, on the side that leads toward the goal (left when head-on).
    Vector3 along{-normal.z, 0, normal.x};
    if (Vector3::Dot(along, toGoal) < 0) along = -along;
    const float urgency = 1 - hit->distance / reach;
    return (along + normal * urgency * 0.5f).normalized();
}

}  // namespace engine
