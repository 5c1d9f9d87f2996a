/*
 * Registers its replay method by name, then schedules it by that name.
 */
#include "toolkit/effects/PanelAnimation.h"

PanelAnimation::PanelAnimation() {
    // This name must match the one given to InvokeRepeating.
    RegisterMethod("PanelAnimationPlay", [this] { PanelAnimationPlay(); });
}

void PanelAnimation::Start() { InvokeRepeating("PanelAnimationPlay", 5, 5); }

void PanelAnimation::PanelAnimationPlay() {
    if (animator && animator->enabled()) animator->Play(animationName, 0);
}
