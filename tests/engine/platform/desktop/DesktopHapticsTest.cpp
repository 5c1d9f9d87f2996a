/*
 * Checks that haptic kinds turn into motor strengths on a game controller, using a virtual pad
 * that records what it receives. Play sends the first pulse at once, and Step, given the current
 * time, sends the rest of a pattern as they fall due. The expected values for a pulse train come
 * from RumblePattern itself, so the tests follow the table when it is tuned.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/RumblePattern.h"
#include "engine/platform/desktop/DesktopHaptics.h"
#include "support/VirtualPad.h"

namespace {

using engine::HapticKind;
using engine::RumblePattern;
using engine::RumblePulse;
using engine::desktop::DesktopHaptics;
using testing_support::Motors;
using testing_support::VirtualPad;

// Keeps just the two motor strengths of each pulse, because the pad records no timing to compare
// with.
std::vector<Motors> MotorsOf(HapticKind kind) {
    std::vector<Motors> m;
    for (const RumblePulse& p : RumblePattern::For(kind))
        m.push_back({p.lowFrequency, p.highFrequency});
    return m;
}

TEST(DesktopHapticsTest, AVirtualControllerReceivesEachKindsPattern) {
    VirtualPad pad;
    // Machines that cannot create a virtual controller skip the test instead of failing it.
    if (!pad.ok) GTEST_SKIP() << "no virtual controller: " << SDL_GetError();
    DesktopHaptics haptics;
    haptics.Play(HapticKind::Heavy);
    EXPECT_EQ(haptics.rumbleControllers(), 1);
    // The pulse arrives without any Step, so a single tap is not delayed to the next frame.
    EXPECT_EQ(pad.received, (std::vector<Motors>{{0xC000, 0xFFFF}}));

    // A pulse train plays out over the following frames, in time.
    const double start = 10.0;
    pad.received.clear();
    // Tells the service the time before Play, so the pulse train is measured from 10.0.
    haptics.Step(start);
    haptics.Play(HapticKind::Failure);
    EXPECT_EQ(pad.received.size(), 1u);
    haptics.Step(start + 0.05);
    // At 0.05 s the second pulse is not due yet, so the count stays at one.
    EXPECT_EQ(pad.received.size(), 1u);
    // Starts again from 10.0 and covers one second at 60 steps a second, enough for the whole
    // train.
    for (double t = start; t < start + 1; t += 1.0 / 60) haptics.Step(t);
    // Full equality means no pulse is skipped, repeated or out of order, including the first one
    // sent by Play.
    EXPECT_EQ(pad.received, MotorsOf(HapticKind::Failure));
}

TEST(DesktopHapticsTest, KindsAreTellableApartAndWithoutAPadNothingPlays) {
    const HapticKind kinds[] = {HapticKind::Light,    HapticKind::Medium,  HapticKind::Heavy,
                                HapticKind::Success,  HapticKind::Warning, HapticKind::Failure,
                                HapticKind::Selection};
    for (HapticKind a : kinds) {
        for (HapticKind b : kinds) {
            if (a != b) {
                EXPECT_NE(RumblePattern::For(a), RumblePattern::For(b));
            }
        }
    }
    DesktopHaptics haptics;
    // With no controller, Play and Step must simply return.
    haptics.Play(HapticKind::Heavy);
    haptics.Step(1);
    EXPECT_EQ(haptics.rumbleControllers(), 0);
}

}  // namespace
