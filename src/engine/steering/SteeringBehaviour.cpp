#include "engine/steering/SteeringBehaviour.h"

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Rigidbody* SteeringBehaviour::body() const {
    if (Rigidbody* rb = body_.Get(); rb != nullptr && !rb->IsDestroyPending()) return rb;
    Rigidbody* rb = gameObject().GetComponent<Rigidbody>();
    body_ = rb;
    return rb;
}

void SteeringBehaviour::Steer(Vector3 horizontalVelocity) {
    Rigidbody* rb = body();
    if (rb == nullptr) return;
    const Vector3 v = Flat(horizontalVelocity);
    rb->SetVelocity({v.x, rb->velocity().y, v.z});
    // Face the way the body can actually go: a frozen body keeps the turn it was given.
    const Vector3 travel = Flat(rb->velocity());
    if (faceTravel && travel.sqrMagnitude() > 1e-6f)
        rb->SetRotation(Quaternion::LookRotation(travel));
}

}  // namespace engine
