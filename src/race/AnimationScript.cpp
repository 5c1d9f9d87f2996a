#include "race/AnimationScript.h"

#include "engine/animation/Animator.h"

void AnimationScript::Play(const char* state) {
    // Replaying the state it is in would restart it every frame.
    if (playerAnimator && !playerAnimator->IsName(state)) playerAnimator->Play(state);
}
