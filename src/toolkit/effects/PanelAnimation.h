#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

// Replays a panel's animation from its start every 5 s, first 5 s after the panel's first
// frame, through the named timed call "PanelAnimationPlay".
class PanelAnimation : public engine::Component {
public:
    PanelAnimation();

    // The animation controller that plays the panel.
    engine::Ref<engine::Animator> animator;
    // The state replayed.
    std::string animationName;

    // Plays the state from its start if the controller exists and is enabled.
    void PanelAnimationPlay();

protected:
    void Start() override;
};
