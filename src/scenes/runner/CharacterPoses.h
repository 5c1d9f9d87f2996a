#pragma once

#include "engine/animation/AnimatorPose.h"

namespace scenes {

// Procedural poses for the rig CharacterBuilder makes, as AnimatorState pose functions.
// Each takes the phase 0..1 of one cycle and sets every bone it moves at every phase.
class CharacterPoses {
public:
    // Standing, breathing.
    static void Idle(engine::AnimatorPose& pose, float phase);
    // A running stride: legs and arms swing, body bobs and leans.
    static void Run(engine::AnimatorPose& pose, float phase);
    // Spraying: gun arm forward, body sways slightly.
    static void Paint(engine::AnimatorPose& pose, float phase);
    // Cheering: arms up, hopping.
    static void Win(engine::AnimatorPose& pose, float phase);
    // Dancing: swaying hips, alternating arms.
    static void Dance(engine::AnimatorPose& pose, float phase);
    // Slumped: head and shoulders down.
    static void Lost(engine::AnimatorPose& pose, float phase);
};

}  // namespace scenes
