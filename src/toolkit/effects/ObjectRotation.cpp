/*
 * Rotates the object each frame by the vector scaled with frame time, so the speed is independent
 * of frame rate.
 */
#include "toolkit/effects/ObjectRotation.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"

void ObjectRotation::Update() {
    const engine::Transform* parent = transform().parent();
    if (parent != nullptr && !parent->gameObject().activeSelf()) return;
    transform().Rotate(rotationVector * time().deltaTime);
}
