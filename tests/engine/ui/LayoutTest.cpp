/*
 * Checks the arithmetic that turns canvas settings, anchors and transforms into rectangles, both
 * in canvas units and in screen pixels. Each test builds objects under one canvas and asks
 * UiTree::SpaceOf for the result without running a frame, so changes to the screen or a transform
 * must show at once. The screen starts at 540x960 against a 1080x1920 reference, so one canvas
 * unit is half a pixel unless a test changes that.
 */
#include <gtest/gtest.h>

#include "engine/object/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using testing_support::EngineFixture;

void ExpectRect(const Rect& r, Rect e) {
    EXPECT_NEAR(r.x, e.x, 1e-3);
    EXPECT_NEAR(r.y, e.y, 1e-3);
    EXPECT_NEAR(r.width, e.width, 1e-3);
    EXPECT_NEAR(r.height, e.height, 1e-3);
}

class LayoutTest : public EngineFixture {
protected:
    // The fixture base is constructed before this member, so Make can already be used in the
    // initialiser.
    Canvas& canvas = Make("Canvas").AddComponent<Canvas>();
};

TEST_F(LayoutTest, CanvasScalesFromTheReferenceResolution) {
    // Screen 540x960 against 1080x1920: half size whatever the match.
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.5f);
    engine.screen().width = 1080;  // a square-ish screen: width ratio 1, height ratio 0.5
    canvas.matchWidthOrHeight = 0;
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1.0f);
    canvas.matchWidthOrHeight = 1;
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.5f);
    // The two ratios blend geometrically, not linearly: sqrt(1 * 0.5) = 0.7071, where a plain
    // average would give 0.75.
    canvas.matchWidthOrHeight = 0.5f;
    EXPECT_NEAR(canvas.ScaleFactor(), 0.70710678f, 1e-5);
    canvas.scaleMode = CanvasScaleMode::ConstantPixelSize;
    canvas.scaleFactor = 2;
    // The reference resolution no longer counts here; the 1080x960 screen is simply divided by the
    // factor 2.
    ExpectRect(canvas.RootSpace().rect, {0, 0, 540, 480});
}

struct AnchorCase {
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, position;
    Rect expected;  // in canvas units (1080x1920)
};

TEST_F(LayoutTest, AnchorsPivotSizeAndPositionPlaceTheRect) {
    const std::vector<AnchorCase> cases = {
        // centred 100x100
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 0}, {490, 910, 100, 100}},
        // top-left corner, pivot top-left, pushed in by (20, -30)
        {{0, 1}, {0, 1}, {0, 1}, {200, 50}, {20, -30}, {20, 1840, 200, 50}},
        // stretched with a 10-unit inset
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, {10, 10, 1060, 1900}},
        // bottom band, full width, 300 high
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 300}, {0, 0}, {0, 0, 1080, 300}},
    };
    for (const AnchorCase& c : cases) {
        auto& go = Make("w", &canvas.transform());
        auto& rt = go.AddComponent<RectTransform>();
        // The size is the span between the anchors plus the size delta, and the pivot lands at the
        // anchor plus the position. For the top-left case the pivot is at (0 + 20, 1920 - 30) =
        // (20, 1890), and the 50-high rectangle hangs below it, so y = 1840.
        rt.SetAnchors(c.anchorMin, c.anchorMax);
        rt.SetPivot(c.pivot);
        rt.SetSizeDelta(c.sizeDelta);
        rt.SetAnchoredPosition(c.position);
        const auto space = UiTree::SpaceOf(go);
        ASSERT_TRUE(space);
        ExpectRect(space->rect, c.expected);
        // Screen pixels are half the canvas units here.
        ExpectRect(space->ScreenRectUnrotated(), {c.expected.x / 2, c.expected.y / 2,
                                                  c.expected.width / 2, c.expected.height / 2});
    }
}

TEST_F(LayoutTest, TransformScaleTurnAndMoveApplyAroundThePivotAndReachChildren) {
    auto& parent = Make("p", &canvas.transform());
    auto& prt = parent.AddComponent<RectTransform>();
    prt.Place({0, 0}, {200, 100}, {100, 50}, {0, 0});  // pivot at its bottom-left (100, 50)
    auto& child = Make("c", &parent.transform());
    child.AddComponent<RectTransform>().Stretch();

    parent.transform().SetLocalScale({2, 2, 1});
    // The pivot (100, 50) stays fixed at pixel (50, 25), while the 200x100 units double in size
    // and then halve to pixels.
    ExpectRect(UiTree::SpaceOf(child)->ScreenRectUnrotated(), {50, 25, 200, 100});

    parent.transform().SetLocalScale({1, 1, 1});
    parent.transform().SetLocalPosition({10, 0, 0});  // adds to the anchored position
    ExpectRect(UiTree::SpaceOf(child)->ScreenRectUnrotated(), {55, 25, 100, 50});

    parent.transform().SetLocalPosition({});
    parent.transform().SetLocalEulerAngles({0, 0, 90});  // a quarter turn about the pivot
    const auto space = UiTree::SpaceOf(child);
    EXPECT_NEAR(space->toScreen.RotationDeg(), 90, 1e-3);
    // Unturned, the rectangle is 100x50 pixels from (50, 25). Turned about that corner it reaches
    // 50 to the left and 100 up. The point (60, 30) lay inside before the turn, so Contains has to
    // take the rotation into account.
    ExpectRect(space->ScreenBounds(), {0, 25, 50, 100});
    EXPECT_TRUE(space->Contains({40, 100}));
    EXPECT_FALSE(space->Contains({60, 30}));
}

TEST_F(LayoutTest, ObjectsWithoutRectTransformFillTheirParentAndOthersHaveNoSpace) {
    auto& panel = Make("panel", &canvas.transform());
    auto& leaf = Make("leaf", &panel.transform());
    ExpectRect(UiTree::SpaceOf(leaf)->rect, {0, 0, 1080, 1920});
    // An object with no canvas above it yields an empty result, so callers must test it before
    // use.
    EXPECT_FALSE(UiTree::SpaceOf(Make("world")));
}

}  // namespace
}  // namespace engine
