/*
 * Applies a spin whose factor shrinks by a fixed step per turning frame; a switched-off parent
 * pauses the decay too.
 */
#include "toolkit/effects/ConstantRotation.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"

void ConstantRotation::OnEnable() { val = 5.5f; }

void ConstantRotation::Update() {
    const engine::Transform* parent = transform().parent();
    if (val < 0 || (parent != nullptr && !parent->gameObject().activeSelf())) return;
    // Subtracting first makes the opening factor 5.45 at the defaults.
    val -= decrement;
    transform().Rotate(rotationVector * (val * time().deltaTime));
}
