/*
 * Checks how a CanvasGroup's alpha, interactable and raycast settings reach the button and label
 * beneath it, and how a SafeAreaFitter panel stays inside the screen insets. The fixture stacks
 * two buttons at the same point, so the click counters show whether a click at (270, 480) was
 * taken, let through or swallowed. Drawing is checked through a recording painter; the layout test
 * changes the engine's screen values and reads the rectangles back.
 */
#include <gtest/gtest.h>

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiTree.h"
#include "support/RecordingPainter.h"
#include "support/UiFixture.h"

namespace engine {
namespace {

using testing_support::RecordingPainter;
using testing_support::UiFixture;

// A screen (a full-size panel with a group) holding a button with a label, over a button
// that lies behind the screen on the same canvas.
class CanvasGroupTest : public UiFixture {
protected:
    CanvasGroupTest() {
        auto& behindObject = Widget("Behind", {270, 480}, {300, 300});
        behindObject.AddComponent<Image>();
        behind = &behindObject.AddComponent<Button>();
        behind->onClick.AddListener([this] { ++behindClicks; });
        screen = &Widget("Screen", {270, 480}, {540, 960});
        group = &screen->AddComponent<CanvasGroup>();
        // Positions are centres measured from the parent's lower-left corner, so Play sits in the
        // middle of the 540x960 screen, right over the button behind, and the label at (100, 40)
        // fills Play.
        auto& playObject = Widget("Play", {270, 480}, {200, 80}, screen);
        playImage = &playObject.AddComponent<Image>();
        play = &playObject.AddComponent<Button>();
        play->onClick.AddListener([this] { ++playClicks; });
        Widget("Label", {100, 40}, {200, 80}, &playObject).AddComponent<Text>().text = "Play";
        Frames(1);
    }
    // Records one fresh pass per call, so the indexes start again at 0: the image behind, then
    // Play's image, then its label.
    RecordingPainter Draw() {
        RecordingPainter painter;
        UiRenderer::Draw(scene(), painter);
        return painter;
    }

    GameObject* screen = nullptr;
    CanvasGroup* group = nullptr;
    Button* behind = nullptr;
    Button* play = nullptr;
    Image* playImage = nullptr;
    int behindClicks = 0, playClicks = 0;
};

TEST_F(CanvasGroupTest, AlphaMultipliesIntoEverythingDrawnInTheSubtreeAndNests) {
    playImage->SetAlpha(0.5f);
    group->alpha = 0.5f;
    auto& inner = play->gameObject().AddComponent<CanvasGroup>();
    inner.alpha = 0.5f;
    RecordingPainter p = Draw();
    ASSERT_EQ(p.calls.size(), 3u);
    EXPECT_FLOAT_EQ(p.calls[0].quad.color.a, 1) << "the button behind is outside the group";
    EXPECT_FLOAT_EQ(p.calls[1].quad.color.a, 0.125f) << "own alpha times both groups";
    EXPECT_FLOAT_EQ(p.calls[2].text.color.a, 0.25f);

    inner.SetEnabled(false);  // a disabled group counts for nothing
    EXPECT_FLOAT_EQ(Draw().calls[2].text.color.a, 0.5f);
    group->alpha = 0;
    EXPECT_EQ(Draw().calls.size(), 1u) << "a transparent subtree draws nothing";

    // The tween starts from the 0 set above, and sixty frames are enough to finish it. The inner
    // group is still disabled, so the label comes back at 1 and not at 0.5.
    Tween::Alpha(*group, 1, 0.5f);  // screens fade in and out through alpha tweens
    Frames(60);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_FLOAT_EQ(Draw().calls[2].text.color.a, 1);
}

TEST_F(CanvasGroupTest, NotInteractableStopsTheSubtreeAndShowsItDisabledUntilSwitchedBack) {
    group->SetInteractable(false);
    EXPECT_FALSE(play->IsInteractable());
    EXPECT_EQ(playImage->tint(), play->disabledColor);
    Click({270, 480});
    EXPECT_EQ(playClicks, 0);
    EXPECT_EQ(behindClicks, 0) << "the screen still covers what lies behind it";
    eventSystem->SetSelected(play);
    Press(SDLK_RETURN);
    EXPECT_EQ(playClicks, 0) << "nor does the keyboard press it";

    group->SetInteractable(true);
    EXPECT_EQ(playImage->tint(), play->normalColor);
    Click({270, 480});
    EXPECT_EQ(playClicks, 1);
}

TEST_F(CanvasGroupTest, NotBlockingRaycastsLetsPointersThroughToWhatLiesBelow) {
    group->blocksRaycasts = false;
    Click({270, 480});
    EXPECT_EQ(playClicks, 0);
    EXPECT_EQ(behindClicks, 1);
    group->blocksRaycasts = true;
    Click({270, 480});
    EXPECT_EQ(playClicks, 1);
    EXPECT_EQ(behindClicks, 1);
}

void ExpectRect(const Rect& r, Rect e) {
    EXPECT_NEAR(r.x, e.x, 1e-3);
    EXPECT_NEAR(r.y, e.y, 1e-3);
    EXPECT_NEAR(r.width, e.width, 1e-3);
    EXPECT_NEAR(r.height, e.height, 1e-3);
}

TEST_F(CanvasGroupTest, ASafeAreaPanelKeepsItsContentClearOfTheInsetsAndFollowsThem) {
    // A phone at twice the canvas's reference size: two pixels per canvas unit.
    engine.screen().width = 1080;
    engine.screen().height = 1920;
    engine.screen().safeInsets = {.left = 0, .right = 0, .top = 120, .bottom = 60};
    auto& panel = Widget("Safe", {0, 0}, {0, 0});
    panel.AddComponent<SafeAreaFitter>();
    auto& badge = Widget("Level", {0, 0}, {100, 40}, &panel);
    badge.GetComponent<RectTransform>()->Place({0, 1}, {100, 40}, {0, 0}, {0, 1});  // top-left

    // Insets are in pixels but SafeRect is in canvas units: 60 / 2 = 30 at the bottom and (1920 -
    // 120 - 60) / 2 = 870 high. ScreenBounds is in pixels, so the panel's top is 60 + 1740 = 1800,
    // and the 80-pixel-high badge hanging from it starts at 1720.
    ExpectRect(canvas->SafeRect(), {0, 30, 540, 870});
    ExpectRect(UiTree::SpaceOf(panel)->ScreenBounds(), {0, 60, 1080, 1740});
    ExpectRect(UiTree::SpaceOf(badge)->ScreenBounds(), {0, 1720, 200, 80});

    engine.screen().width = 1920;  // turned to landscape, the notch now on the left
    engine.screen().height = 1080;
    engine.screen().safeInsets = {.left = 100, .right = 40, .top = 0, .bottom = 30};
    Frames(1);
    ExpectRect(UiTree::SpaceOf(panel)->ScreenBounds(), {100, 30, 1780, 1050});
    // Only the badge's top-left corner is compared, because its pixel size depends on the canvas
    // scale. The panel's top is 30 + 1050 = 1080.
    const Rect b = UiTree::SpaceOf(badge)->ScreenBounds();
    EXPECT_NEAR(b.x, 100, 1e-3);
    EXPECT_NEAR(b.y + b.height, 1080, 1e-3);

    // Insets larger than the screen leave an empty area, never a negative one.
    engine.screen().safeInsets = {.left = 2000, .right = 2000, .top = 0, .bottom = 0};
    // 1920 - 2000 - 2000 would be -2080; the width is clamped to 0.
    EXPECT_EQ(engine.screen().SafeArea().width, 0);
}

}  // namespace
}  // namespace engine
