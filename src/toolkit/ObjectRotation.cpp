/*
 * Composes a frame-time-scaled Euler step onto the local rotation each frame.
 */
#include "toolkit/ObjectRotation.h"

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

void ObjectRotation::Update() {
    const engine::Transform* parent = transform().parent();
    // An object without a parent keeps turning; the check is for a parent alone.
    if (parent != nullptr && !parent->gameObject().activeSelf()) return;
    const engine::Vector3 step = rotationVector * time().deltaTime;
    transform().SetLocalRotation(transform().localRotation() * engine::Quaternion::Euler(step));
}
