/*
 * Switches the runner's animator between named states and, each frame while the run plays, scales
 * the playback rate to the body's horizontal speed.
 */
#include "race/AnimationScript.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"

void AnimationScript::Play(const char* state) {
    // Replaying the state it is in would restart it every frame.
    if (playerAnimator && !playerAnimator->IsName(state)) playerAnimator->Play(state);
}

void AnimationScript::Update() {
    if (!playerAnimator) return;
    if (!body || !playerAnimator->IsName(kRun) || strideSpeed <= 0) {
        playerAnimator->speed = 1;
        return;
    }
    const engine::Vector3 v = body->velocity();
    const float ground = std::sqrt(v.x * v.x + v.z * v.z);
    // With a stride of 3.4, a ground speed of 5.1 gives 1.5, and 6.8 gives 2, held at 1.6.
    playerAnimator->speed = std::clamp(ground / strideSpeed, slowestPace, fastestPace);
}
