/*
 * Recomputes the position from the stored rest position each frame, so errors do not build up.
 */
#include "toolkit/effects/WaveFunction.h"

#include <cmath>

#include "engine/object/Transform.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"

void WaveFunction::Start() {
    InitPosition = transform().localPosition();
    if (randomInStart) delta += engine::Random::Range(-100.0f, 100.0f);
}

void WaveFunction::Update() {
    delta += time().deltaTime;
    // Half the offset goes each way: an offset of 2 swings from -1 to 1. The rest z is kept.
    transform().SetLocalPosition(InitPosition +
                                 engine::Vector3{std::cos(delta * speed.x) * offset.x * 0.5f,
                                                 std::sin(delta * speed.y) * offset.y * 0.5f, 0});
}
