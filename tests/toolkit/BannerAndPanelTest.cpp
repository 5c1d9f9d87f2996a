/*
 * Checks two timed UI effects by stepping the engine a counted number of frames, at 60 frames a
 * second, and reading the state they leave. The banner tests follow the text's horizontal position
 * and the range computed for it. The panel test follows the animator's normalized time to see when
 * a replay begins.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "support/UiFixture.h"
#include "toolkit/effects/PanelAnimation.h"
#include "toolkit/effects/UITextAsDisplayAsBanner.h"

namespace {

class BannerAndPanelTest : public testing_support::UiFixture {};

TEST_F(BannerAndPanelTest, WithoutListenersTheBannerRestsAtTheEndThenStartsOver) {
    auto& box = Widget("Banner", {270, 900}, {400, 60});
    auto& text = Widget("Text", {0, 0}, {150, 50}, &box);
    auto& banner = box.AddComponent<UITextAsDisplayAsBanner>();
    banner.targetTextRT =
        engine::Ref<engine::RectTransform>(*text.GetComponent<engine::RectTransform>());
    banner.range = {100, -300};
    const auto x = [&] { return banner.targetTextRT->anchoredPosition().x; };
    Frames(30);
    // A pass takes one second, so after 30 frames the text has covered 200 of the 400 units from
    // 100 to -300.
    EXPECT_NEAR(x(), -100, 0.5f) << "half way at half a second";
    Frames(33);
    // 63 frames are 1.05 s: the pass is over, but the restart at 1.1 s has not come yet.
    EXPECT_EQ(x(), -300) << "resting at the end";
    Frames(4);  // 67 frames: past 1.1, one frame into the next pass
    // One frame of movement is 400 / 60, about 6.67 units, which puts the text near 93.33.
    EXPECT_NEAR(x(), 100 - 400.0f / 60, 0.5f);
}

TEST_F(BannerAndPanelTest, RecalculateShowsTheTextAndSpansTheBoxPlusTheTextsWidth) {
    auto& box = Widget("Banner", {270, 900}, {400, 60});
    auto& text = Widget("Text", {0, 0}, {150, 50}, &box);
    auto& label = text.AddComponent<engine::Text>();
    auto& banner = box.AddComponent<UITextAsDisplayAsBanner>();
    banner.targetTextRT =
        engine::Ref<engine::RectTransform>(*text.GetComponent<engine::RectTransform>());
    banner.Recalculate("Breaking news");
    EXPECT_EQ(label.text, "Breaking news");
    // The range covers 570 units: the box's 400, the text's 150 and 20 more.
    EXPECT_EQ(banner.range, (engine::Vector2{210, -360}));
}

TEST_F(BannerAndPanelTest, ThePanelReplaysFromTheStartOnlyWhileItsAnimatorIsEnabled) {
    auto& panel = Make("Panel");
    auto& animator = panel.AddComponent<engine::Animator>();
    animator.AddState({"Pop", 1, false, {}});
    auto& replay = panel.AddComponent<PanelAnimation>();
    replay.animator = engine::Ref<engine::Animator>(animator);
    replay.animationName = "Pop";
    Frames(299);
    // Frame 299 is just short of 5 s, and the one-second state has long run out.
    ASSERT_EQ(animator.normalizedTime(), 1) << "the one-shot state has ended";
    Frames(2);  // the first replay, 5 s after the panel's first frame
    EXPECT_LT(animator.normalizedTime(), 0.05f);
    Frames(120);
    // The 120 frames before this give the first replay time to finish, so the time is back at 1
    // when the animator is disabled.
    animator.SetEnabled(false);
    Frames(300);  // past the replay at 10 s
    EXPECT_EQ(animator.normalizedTime(), 1);
}

}  // namespace
