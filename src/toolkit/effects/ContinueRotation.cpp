/*
 * Rotates by speed times frame time, after an optional random turn at the start.
 */
#include "toolkit/effects/ContinueRotation.h"

#include "engine/object/Transform.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"

void ContinueRotation::Start() {
    // A speed of 30 gives up to 300 degrees either way.
    if (randomInStart) transform().Rotate(speed * engine::Random::Range(-10.0f, 10.0f));
}

void ContinueRotation::Update() { transform().Rotate(speed * time().deltaTime); }
