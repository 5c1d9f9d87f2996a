/*
 * Checks the interface effects by starting them on a test canvas, running a set number of frames
 * and looking at what is still on show. Floating texts and the titanium image are borrowed from
 * pools, so TakenCount tells whether each one went back. The frame counts are placed just before
 * and after the moment an effect should end, so a change to a duration in the effects means
 * working them out again.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "idle/effects/UIEffects.h"
#include "scenes/idle/IdleScreens.h"
#include "support/UiFixture.h"

namespace {

class UIEffectsTest : public testing_support::UiFixture {
protected:
    // The canvas belongs to the base fixture, which is built first, so the effects can be placed
    // under it here.
    UIEffectsTest()
        : effects(scenes::IdleScreens::BuildEffects(canvas->gameObject().transform())) {}
    // A destroyed child can stay in the list for a while, so those waiting for destruction are
    // left out.
    int Streaks(engine::GameObject& panel) const {
        int n = 0;
        for (std::size_t i = 0; i < panel.transform().childCount(); ++i)
            n += panel.transform().GetChild(i).gameObject().name.starts_with("Shine") &&
                 !panel.transform().GetChild(i).gameObject().IsDestroyPending();
        return n;
    }
    UIEffects& effects;
};

TEST_F(UIEffectsTest, QuickClicksFloatIndependentTextsThatAllGoBackAfterTheirRise) {
    for (int i = 0; i < 3; ++i) {
        effects.DoCostTextEffectForButtonClick("+10", {100, 100});
        Frames(6);
    }
    EXPECT_EQ(effects.TakenCount(effects.buttonTextEffect), 3);
    // The three texts are now 52, 46 and 40 frames old, and only the first has finished its rise.
    // After 14 more the youngest is 54 frames old and all are back.
    Frames(34);  // 0.8 s after the first
    EXPECT_EQ(effects.TakenCount(effects.buttonTextEffect), 2);
    Frames(14);
    EXPECT_EQ(effects.TakenCount(effects.buttonTextEffect), 0);
    // The next one reuses a returned instance.
    effects.DoCostTextEffectForButtonClick("+10", {100, 100});
    EXPECT_EQ(effects.TakenCount(effects.buttonTextEffect), 1);
}

TEST_F(UIEffectsTest, AProgressTextIsGreenFromAHundredPercentOn) {
    // The text is asked for in red. At 99 it stays red, and at 100 green replaces it.
    for (const int percent : {99, 100}) {
        effects.DoTextProgressEffectForOrgans("x", percent, {0, 0}, engine::Color(1, 0, 0));
        Frames(2);
        // Texts resting in the pool are inactive, so the search skips them and finds the one on
        // show.
        engine::Text* shown = nullptr;
        for (std::size_t i = 0; i < effects.transform().childCount(); ++i)
            if (auto* t = effects.transform().GetChild(i).gameObject().GetComponent<engine::Text>();
                t != nullptr && t->gameObject().activeSelf())
                shown = t;
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->color.g, percent >= 100 ? 1.0f : 0.0f) << percent;
        EXPECT_EQ(shown->color.r, percent >= 100 ? 0.0f : 1.0f) << percent;
        Frames(200);  // in 1 s, 1 s on show, out 1 s, back to the pool
        EXPECT_EQ(effects.TakenCount(effects.progressTextDisplay), 0);
    }
}

TEST_F(UIEffectsTest, AShineTakesAwayOnlyTheMaskItAddedAndOnlyWhenTheLastStreakEnds) {
    auto& bare = Widget("Bare", {270, 480}, {300, 120});
    auto& masked = Widget("Masked", {270, 200}, {300, 120});
    masked.AddComponent<engine::RectMask>();
    int done = 0;
    effects.DoShineEffect(bare, 0.5f, {});
    Frames(15);
    effects.DoShineEffect(bare, 0.5f, [&] { ++done; });
    effects.DoShineEffect(masked, 0.3f, {});
    Frames(2);
    EXPECT_EQ(Streaks(bare), 2);
    // On the bare panel the streaks are 37 and 22 frames old. The shorter one on the masked panel,
    // also 22 frames old, is over, yet the mask that panel came with stays.
    Frames(20);  // the first streak on the bare panel has ended, the second has not
    EXPECT_NE(bare.GetComponent<engine::RectMask>(), nullptr);
    EXPECT_EQ(Streaks(bare), 1);
    EXPECT_NE(masked.GetComponent<engine::RectMask>(), nullptr);
    EXPECT_EQ(Streaks(masked), 0);
    Frames(20);
    EXPECT_EQ(done, 1);
    // The last streak has ended, so the added mask goes too.
    EXPECT_EQ(bare.GetComponent<engine::RectMask>(), nullptr);
    EXPECT_EQ(Streaks(bare), 0);
    EXPECT_NE(masked.GetComponent<engine::RectMask>(), nullptr);
}

TEST_F(UIEffectsTest, TheTitaniumFadeReportsAfterPointEightSecondsWhateverTheDelay) {
    int done = 0;
    effects.DoImageEffectForTitanium(
        {0, 0}, {300, 300}, [&] { ++done; }, 2);
    // The callback comes between frame 47 and frame 50, although the delay of 2 keeps the image in
    // use much longer.
    Frames(47);
    EXPECT_EQ(done, 0);
    Frames(3);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(effects.TakenCount(effects.titaniumEffect), 1);  // still moving after its delay
    Frames(120);
    EXPECT_EQ(effects.TakenCount(effects.titaniumEffect), 0);
}

}  // namespace
