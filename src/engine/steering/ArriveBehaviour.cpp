#include "engine/steering/ArriveBehaviour.h"

#include <algorithm>

#include "engine/object/GameObject.h"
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
    Steer(to / distance * speed);
}

}  // namespace engine
