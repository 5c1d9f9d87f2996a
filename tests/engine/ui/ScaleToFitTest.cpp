/*
 * Checks the scale that ScaleToFit gives a centred card: 1 when the card fits the canvas less 48
 * units, otherwise the smaller of the width and height ratios. Each case adds a fresh card and
 * runs a frame before reading the scale. The screen is turned to landscape halfway through, and
 * the later cases depend on that.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/object/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScaleToFit.h"
#include "engine/ui/UiTree.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

class ScaleToFitTest : public testing_support::EngineFixture {
protected:
    Canvas& canvas = Make("Canvas").AddComponent<Canvas>();
    float ScaleOf(Vector2 size) {
        GameObject& card = Make("Card", &canvas.transform());
        card.AddComponent<RectTransform>().Place({0.5f, 0.5f}, size);
        card.AddComponent<ScaleToFit>();
        Frames(1);
        return card.transform().localScale().x;
    }
};

TEST_F(ScaleToFitTest, ACardShrinksToFitAShortWindowAndNeverGrows) {
    // A portrait phone: the canvas is 1080x1920 layout units.
    EXPECT_FLOAT_EQ(ScaleOf({900, 1400}), 1);
    // The height ratio 1872 / 3000 = 0.624 is below the width ratio 1032 / 900, so it wins.
    EXPECT_FLOAT_EQ(ScaleOf({900, 3000}), (1920 - 48) / 3000.0f);
    // A landscape window: the height decides.
    engine.screen().width = 1280;
    engine.screen().height = 720;
    const Rect room = UiTree::SpaceOf(canvas.gameObject())->rect;
    EXPECT_FLOAT_EQ(ScaleOf({920, 1340}),
                    std::min((room.width - 48) / 920, (room.height - 48) / 1340));
    EXPECT_LT(ScaleOf({920, 1340}), 1);
    // A badge over the top edge takes its room too.
    GameObject& card = Make("Badged", &canvas.transform());
    card.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {200, 900});
    // The overhang counts at both ends because the card stays centred: 900 + 2 * 100 = 1100.
    card.AddComponent<ScaleToFit>().overhang = 100;
    Frames(1);
    EXPECT_FLOAT_EQ(card.transform().localScale().x, std::min(1.0f, (room.height - 48) / 1100));
    EXPECT_LT(card.transform().localScale().x, 1);
}

}  // namespace
}  // namespace engine
