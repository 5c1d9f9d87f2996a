#include "toolkit/effects/ObjectRotation.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"

void ObjectRotation::Update() {
    if (gameObject().activeSelf()) transform().Rotate(rotationVector * time().deltaTime);
}
