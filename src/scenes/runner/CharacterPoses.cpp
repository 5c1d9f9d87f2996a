/*
 * Computes the character's animation poses from a phase, where 0 to 1 is one full cycle. Each pose
 * first resets the six main bones through Rest, then writes offsets and angles in degrees for the
 * bones it uses. The motion comes from sine waves with whole numbers of cycles, so a pose ends
 * where it began and loops without a jump. No state is kept between calls.
 */
#include "scenes/runner/CharacterPoses.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "scenes/runner/CharacterBuilder.h"

namespace scenes {

using namespace engine;

namespace {

// Wave(0.25) is 1 and Wave(0.75) is -1; with two cycles the first peak comes at phase 0.125.
float Wave(float phase, float cycles = 1) { return std::sin(phase * 2 * Mathf::PI * cycles); }

// Every pose names every bone, so switching states never leaves a bone where the last
// state put it.
void Rest(AnimatorPose& p) {
    // The gun, container and paint column are left out: they ride on the arm and the body, and the
    // column's scale carries the paint level.
    for (const char* bone :
         {CharacterBuilder::kBody, CharacterBuilder::kHead, CharacterBuilder::kArmL,
          CharacterBuilder::kArmR, CharacterBuilder::kLegL, CharacterBuilder::kLegR})
        p.Set(bone, {});
}

}  // namespace

void CharacterPoses::Idle(AnimatorPose& p, float phase) {
    Rest(p);
    const float w = Wave(phase);
    p.Move(CharacterBuilder::kBody, {0, 0.015f * w, 0});
    p.Rotate(CharacterBuilder::kHead, {3 * w, 0, 0});
    p.Rotate(CharacterBuilder::kArmL, {4 * w, 0, -6});
    p.Rotate(CharacterBuilder::kArmR, {-4 * w, 0, 6});
}

void CharacterPoses::Run(AnimatorPose& p, float phase) {
    Rest(p);
    const float w = Wave(phase);
    // The absolute value gives two rises a cycle, one per stride: 0.06 at phases 0.25 and 0.75,
    // and 0 at 0 and 0.5.
    p.Move(CharacterBuilder::kBody, {0, 0.06f * std::fabs(Wave(phase)), 0});
    p.Rotate(CharacterBuilder::kBody, {10, 0, 0});
    // A negative x angle swings a hanging limb forward. At phase 0.25 the left leg is at -38 and
    // the left arm at +34, so opposite arm and leg go forward together.
    p.Rotate(CharacterBuilder::kLegL, {-38 * w, 0, 0});
    p.Rotate(CharacterBuilder::kLegR, {38 * w, 0, 0});
    p.Rotate(CharacterBuilder::kArmL, {34 * w, 0, -8});
    p.Rotate(CharacterBuilder::kArmR, {-34 * w, 0, 8});
}

void CharacterPoses::Paint(AnimatorPose& p, float phase) {
    Rest(p);
    const float w = Wave(phase);
    // The gun arm sweeps the jet across the wall while the body sways with it and the knees
    // give a little on every pass.
    p.Rotate(CharacterBuilder::kBody, {4, 6 * w, 0});
    p.Move(CharacterBuilder::kBody, {0, -0.025f * std::fabs(Wave(phase, 1)), 0});
    // About -85 holds the arm nearly level in front. The two-cycle wave nods it between -89 and
    // -81 twice during each full side-to-side sweep.
    p.Rotate(CharacterBuilder::kArmR, {-85 + 4 * Wave(phase, 2), 10 * w, 0});
    p.Rotate(CharacterBuilder::kArmL, {-60, 0, 25});
    p.Rotate(CharacterBuilder::kHead, {6, 5 * w, 0});
}

void CharacterPoses::Win(AnimatorPose& p, float phase) {
    Rest(p);
    const float hop = std::fabs(Wave(phase));
    p.Move(CharacterBuilder::kBody, {0, 0.22f * hop, 0});
    // The legs are not children of the body, so they need the same hop, or the torso would rise
    // off them.
    p.Move(CharacterBuilder::kLegL, {0, 0.22f * hop, 0});
    p.Move(CharacterBuilder::kLegR, {0, 0.22f * hop, 0});
    p.Rotate(CharacterBuilder::kArmL, {0, 0, -150 - 15 * hop});
    p.Rotate(CharacterBuilder::kArmR, {0, 0, 150 + 15 * hop});
    p.Rotate(CharacterBuilder::kHead, {-10, 0, 0});
}

void CharacterPoses::Dance(AnimatorPose& p, float phase) {
    Rest(p);
    const float w = Wave(phase);
    p.Rotate(CharacterBuilder::kBody, {0, 20 * w, 12 * w});
    // Two cycles under an absolute value make four small bounces for every full sway.
    p.Move(CharacterBuilder::kBody, {0.05f * w, 0.03f * std::fabs(Wave(phase, 2)), 0});
    // Clamping w and -w at zero makes the sides take turns: at w = 1 the left arm is at -150 and
    // the right at 90, at w = -1 the left is at -90 and the right at 150. The legs below alternate
    // in the same way.
    p.Rotate(CharacterBuilder::kArmL, {0, 0, -90 - 60 * std::max(0.0f, w)});
    p.Rotate(CharacterBuilder::kArmR, {0, 0, 90 + 60 * std::max(0.0f, -w)});
    p.Rotate(CharacterBuilder::kLegL, {-15 * std::max(0.0f, w), 0, 0});
    p.Rotate(CharacterBuilder::kLegR, {-15 * std::max(0.0f, -w), 0, 0});
    // Turns against the body's 20 degree twist, so the face stays roughly forward.
    p.Rotate(CharacterBuilder::kHead, {0, -15 * w, 0});
}

void CharacterPoses::Lost(AnimatorPose& p, float phase) {
    Rest(p);
    const float w = Wave(phase);
    p.Rotate(CharacterBuilder::kBody, {18, 0, 0});
    p.Move(CharacterBuilder::kBody, {0, -0.05f, 0});
    // The one moving part of this pose: the bowed head shakes 8 degrees to either side while the
    // rest holds still.
    p.Rotate(CharacterBuilder::kHead, {28, 8 * w, 0});
    p.Rotate(CharacterBuilder::kArmL, {12, 0, -2});
    p.Rotate(CharacterBuilder::kArmR, {12, 0, 2});
}

}  // namespace scenes
