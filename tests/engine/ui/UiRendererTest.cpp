/*
 * Checks what the UI renderer sends to a painter, and in which order, by drawing the scene into a
 * recorder and comparing the recorded calls. Widgets are built on the fixture's canvas or on extra
 * ones, given as a centre and a size. Most cases draw straight after setting fields, while those
 * about tweens and destroyed parts run frames first. Expected rectangles are in screen pixels,
 * measured from the lower left corner.
 */
#include <gtest/gtest.h>

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "support/RecordingPainter.h"
#include "support/UiFixture.h"

namespace engine {
namespace {

using Kind = testing_support::RecordingPainter::Call::Kind;
using testing_support::RecordingPainter;
using testing_support::UiFixture;

class UiRendererTest : public UiFixture {
protected:
    // Runs no frame: it paints the scene as it stands now, so a test can change a field and draw
    // again to see the difference. Each call starts from an empty recording.
    RecordingPainter Draw() {
        RecordingPainter painter;
        UiRenderer::Draw(scene(), painter);
        return painter;
    }
};

TEST_F(UiRendererTest, PaintsCanvasesBySortOrderThenHierarchyOrder) {
    auto& back = Widget("back", {270, 480}, {540, 960});
    back.AddComponent<Image>().SetColor(Color::blue());
    auto& label = Widget("label", {270, 480}, {200, 50}, &back);
    label.AddComponent<Text>().text = "under";
    auto& after = Widget("after", {100, 100}, {10, 10});
    after.AddComponent<Image>().SetColor(Color::green());

    auto& topObject = Make("Top");
    auto& top = topObject.AddComponent<Canvas>();
    top.referenceResolution = {540, 960};
    top.sortingOrder = 10;
    canvas->sortingOrder = 20;  // the fixture's canvas now draws last
    Widget("popup", {270, 480}, {100, 100}, &topObject)
        .AddComponent<Image>()
        .SetColor(Color::red());

    const RecordingPainter p = Draw();
    // Red comes first because 10 sorts below 20. Within the fixture's canvas a parent is painted
    // before its child, and the child before the parent's next sibling.
    ASSERT_EQ(p.calls.size(), 4u);
    EXPECT_EQ(p.calls[0].quad.color, Color::red());
    EXPECT_EQ(p.calls[1].quad.color, Color::blue());
    EXPECT_EQ(p.calls[2].ownedText, "under");
    EXPECT_EQ(p.calls[3].quad.color, Color::green());
}

TEST_F(UiRendererTest, InactiveObjectsDisabledGraphicsAndClearColoursDrawNothing) {
    auto& hidden = Widget("hidden", {100, 100}, {10, 10});
    hidden.AddComponent<Image>();
    // This child is active and opaque itself; its parent's state alone hides it.
    Widget("child", {100, 100}, {10, 10}, &hidden).AddComponent<Image>();
    hidden.SetActive(false);
    Widget("off", {100, 100}, {10, 10}).AddComponent<Image>().SetEnabled(false);
    Widget("clear", {100, 100}, {10, 10}).AddComponent<Image>().SetAlpha(0);
    Widget("empty", {100, 100}, {10, 10}).AddComponent<Text>();
    auto& ownCanvasOff = Make("Off");
    ownCanvasOff.AddComponent<Canvas>().SetEnabled(false);
    Widget("in off canvas", {1, 1}, {1, 1}, &ownCanvasOff).AddComponent<Image>();
    EXPECT_TRUE(Draw().calls.empty());
}

TEST_F(UiRendererTest, ANestedCanvasSwitchedOffHidesItsSubtree) {
    auto& panel = Widget("panel", {270, 480}, {200, 200});
    auto& nested = panel.AddComponent<Canvas>();
    Widget("inside", {100, 100}, {50, 50}, &panel).AddComponent<Image>().SetColor(Color::red());
    Widget("beside", {100, 100}, {10, 10}).AddComponent<Image>().SetColor(Color::green());
    // The panel has no graphic of its own, so the two quads are its child and the widget beside
    // it.
    EXPECT_EQ(Draw().Quads().size(), 2u);

    // Only the Canvas component is switched off. The panel object stays active, and its subtree
    // must vanish all the same.
    nested.SetEnabled(false);
    const auto quads = Draw().Quads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].color, Color::green());
}

TEST_F(UiRendererTest, CanvasesOfEqualOrderDrawInWakeOrderAfterARaiseIsUndone) {
    auto canvasWith = [&](const char* name, Color c) -> Canvas& {
        auto& go = Make(name);
        auto& cv = go.AddComponent<Canvas>();
        cv.referenceResolution = {540, 960};
        Widget("fill", {270, 480}, {100, 100}, &go).AddComponent<Image>().SetColor(c);
        return cv;
    };
    canvas->sortingOrder = -1;  // the fixture's canvas stays out of the way
    Canvas& first = canvasWith("first", Color::red());
    canvasWith("second", Color::blue());
    // Painting goes from back to front, so the last quad is the one on top.
    auto topColor = [&] { return Draw().Quads().back().color; };
    EXPECT_EQ(topColor(), Color::blue());
    first.sortingOrder = 1;  // a popup raised over its peer...
    EXPECT_EQ(topColor(), Color::red());
    first.sortingOrder = 0;  // ...and put back
    EXPECT_EQ(topColor(), Color::blue());
    // The hit is the fill image, so the name that tells the canvases apart is one step up, on its
    // parent.
    const GameObject* top = eventSystem->RaycastAll({270, 480}).front().gameObject.Get();
    EXPECT_EQ(top->transform().parent()->gameObject().name, "second") << "pointers agree";
}

TEST_F(UiRendererTest, ImagesPassFillCornersSpriteAndCanvasScale) {
    canvas->referenceResolution = {1080, 1920};  // half size on this screen
    auto& go = Widget("bar", {540, 960}, {400, 40});
    auto& image = go.AddComponent<Image>();
    image.cornerRadius = 20;
    image.fillMethod = FillMethod::Radial360;
    image.fillForward = false;
    // Out of range on purpose: the setter clamps 1.7 to 1.
    image.SetFillAmount(1.7f);
    EXPECT_FLOAT_EQ(image.fillAmount(), 1.0f);
    image.SetFillAmount(0.25f);
    auto sprite = std::make_shared<Sprite>();
    image.sprite = sprite;
    image.SetColor(Color(1, 1, 1, 0.5f));

    const auto quads = Draw().Quads();
    ASSERT_EQ(quads.size(), 1u);
    // At scale 540 / 1080 = 0.5 the centre (540, 960) lands on (270, 480) and the size becomes 200
    // by 20, which puts the corner at (170, 470).
    EXPECT_EQ(quads[0].rect, (Rect{170, 470, 200, 20}));
    EXPECT_FLOAT_EQ(quads[0].cornerRadius, 10);
    EXPECT_EQ(quads[0].fillMethod, FillMethod::Radial360);
    EXPECT_FLOAT_EQ(quads[0].fillAmount, 0.25f);
    EXPECT_FALSE(quads[0].fillForward);
    EXPECT_EQ(quads[0].sprite, sprite.get());
    EXPECT_FLOAT_EQ(quads[0].color.a, 0.5f);

    image.SetFillAmount(0);
    EXPECT_TRUE(Draw().Quads().empty()) << "an empty fill draws nothing";
}

TEST_F(UiRendererTest, TextKeepsItsLayoutSettingsAndScalesItsFont) {
    canvas->referenceResolution = {1080, 1920};
    auto& go = Widget("t", {540, 960}, {600, 200});
    auto& text = go.AddComponent<Text>();
    text.text = "Level 1\nTap to start";
    text.fontSize = 60;
    text.alignment = TextAnchor::MiddleCenter;
    text.wrap = false;
    text.SetColor(Color(1, 0, 0, 1));
    // Replaces the alpha alone; the red set just above has to survive.
    text.SetAlpha(0.25f);
    const auto p = Draw();
    ASSERT_EQ(p.calls.size(), 1u);
    const UiText& t = p.calls[0].text;
    EXPECT_EQ(p.calls[0].ownedText, "Level 1\nTap to start");
    EXPECT_EQ(t.rect, (Rect{120, 430, 300, 100}));
    EXPECT_FLOAT_EQ(t.fontSize, 30);
    EXPECT_EQ(t.alignment, TextAnchor::MiddleCenter);
    EXPECT_FALSE(t.wrap);
    EXPECT_EQ(t.color, Color(1, 0, 0, 0.25f));
}

TEST_F(UiRendererTest, AlphaScaleAndMoveTweensDriveWidgets) {
    auto& go = Widget("pop", {100, 100}, {40, 20});
    auto& image = go.AddComponent<Image>();
    Tween::Alpha(image, 0.5f, 0.5f);
    Tween::Scale(go.transform(), {2, 2, 1}, 0.5f);
    Tween::MoveLocalY(go.transform(), 30, 0.5f);
    // Long enough for the half-second tweens to finish, so that their end values can be compared.
    Frames(40);
    const auto quads = Draw().Quads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_FLOAT_EQ(quads[0].color.a, 0.5f);
    // Scaling works about the centre: 40 by 20 grows to 80 by 40, while the move lifts the centre
    // from (100, 100) to (100, 130).
    EXPECT_EQ(quads[0].rect, (Rect{60, 110, 80, 40}));
}

TEST_F(UiRendererTest, DestroyedPartsVanishAndLateOnesAppear) {
    auto& a = Widget("a", {100, 100}, {10, 10});
    a.AddComponent<Image>().SetColor(Color::red());
    auto& b = Widget("b", {200, 100}, {10, 10});
    auto& bImage = b.AddComponent<Image>();
    Frames(1);
    scene().Destroy(bImage);
    a.AddComponent<Text>().text = "late";
    // One frame lets both the removal and the late component take effect before drawing.
    Frames(1);
    auto p = Draw();
    ASSERT_EQ(p.calls.size(), 2u);
    EXPECT_EQ(p.calls[0].quad.color, Color::red());
    EXPECT_EQ(p.calls[1].ownedText, "late");
    scene().Destroy(a);
    scene().Destroy(canvas->gameObject());
    Frames(1);
    EXPECT_TRUE(Draw().calls.empty());
    EXPECT_TRUE(eventSystem->RaycastAll({100, 100}).empty());
}

TEST_F(UiRendererTest, MasksClipTheirChildren) {
    auto& mask = Widget("mask", {100, 100}, {50, 20});
    mask.AddComponent<RectMask>();
    mask.AddComponent<Image>();
    // The position counts from the mask's lower left corner: (25, 10) is the middle of the 50 by
    // 20 mask, so the 400 wide text sticks out on both sides.
    Widget("banner", {25, 10}, {400, 20}, &mask).AddComponent<Text>().text = "news";
    const auto p = Draw();
    ASSERT_EQ(p.calls.size(), 4u);
    // The mask's own image is painted before the clip is pushed, so the clip applies to the child
    // alone.
    EXPECT_EQ(p.calls[0].kind, Kind::Quad);
    EXPECT_EQ(p.calls[1].kind, Kind::PushClip);
    EXPECT_EQ(p.calls[1].clip, (Rect{75, 90, 50, 20}));
    EXPECT_EQ(p.calls[2].kind, Kind::Text);
    EXPECT_EQ(p.calls[3].kind, Kind::PopClip);
}

}  // namespace
}  // namespace engine
