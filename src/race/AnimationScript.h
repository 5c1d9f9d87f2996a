#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Animator;
}

// The runner's animation states, played by name on its animator (absent: nothing plays).
class AnimationScript : public engine::Component {
public:
    static constexpr const char* kIdle = "IdleAnimation";
    static constexpr const char* kRun = "RunAnimation";
    static constexpr const char* kPaint = "PaintAnimation";
    static constexpr const char* kWin = "WinAnimation";
    static constexpr const char* kDance = "DanceAnimation";
    static constexpr const char* kLost = "LostAnimation";

    engine::Ref<engine::Animator> playerAnimator;

    void IdleAnimation() { Play(kIdle); }
    void RunAnimation() { Play(kRun); }
    // There is no walk of its own: walking is the run.
    void WalkAnimation() { Play(kRun); }
    void PaintAnimation() { Play(kPaint); }
    void WinAnimation() { Play(kWin); }
    void DanceAnimation() { Play(kDance); }
    void LostAnimation() { Play(kLost); }

private:
    void Play(const char* state);
};
