#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Animator;
class Rigidbody;
}  // namespace engine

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
    // The runner's body. While the run plays, its stride keeps pace with the body's ground
    // speed, so the feet neither skate nor spin (absent: the run plays at its own rate).
    engine::Ref<engine::Rigidbody> body;
    // Ground speed (m/s) at which the run plays at its own rate, and the bounds of the pace.
    float strideSpeed = 3.4f;
    float slowestPace = 0.5f, fastestPace = 1.6f;

    void IdleAnimation() { Play(kIdle); }
    void RunAnimation() { Play(kRun); }
    // There is no walk of its own: walking is the run.
    void WalkAnimation() { Play(kRun); }
    void PaintAnimation() { Play(kPaint); }
    void WinAnimation() { Play(kWin); }
    void DanceAnimation() { Play(kDance); }
    void LostAnimation() { Play(kLost); }

protected:
    void Update() override;

private:
    void Play(const char* state);
};
