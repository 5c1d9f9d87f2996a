#include <gtest/gtest.h>

#include <set>

#include "engine/ui/IconFactory.h"
#include "engine/ui/Sdf.h"

namespace engine {
namespace {

std::uint8_t AlphaAt(const Texture& t, int x, int y) {
    return t.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(t.width) +
                   static_cast<std::size_t>(x)) *
                      4 +
                  3];
}

struct Coverage {
    int empty = 0, full = 0, partial = 0;
};

Coverage Count(const Texture& t) {
    Coverage c;
    for (std::size_t i = 3; i < t.rgba.size(); i += 4) {
        if (t.rgba[i] == 0)
            ++c.empty;
        else if (t.rgba[i] == 255)
            ++c.full;
        else
            ++c.partial;
    }
    return c;
}

TEST(IconFactoryTest, RoundedRectIsSolidInsideClearInTheCornersAndSoftAtTheEdge) {
    const auto t = IconFactory::DrawRoundedRect(80, 40, 12);
    EXPECT_EQ(AlphaAt(*t, 40, 20), 255);
    EXPECT_EQ(AlphaAt(*t, 0, 0), 0);
    EXPECT_EQ(AlphaAt(*t, 79, 39), 0);
    EXPECT_EQ(AlphaAt(*t, 40, 0), 255) << "straight edges reach the border";
    const std::uint8_t arc = AlphaAt(*t, 3, 3);  // on the corner's arc
    EXPECT_GT(arc, 0);
    EXPECT_LT(arc, 255);
    // A radius past half the short side is a capsule, not an error.
    EXPECT_EQ(AlphaAt(*IconFactory::DrawRoundedRect(40, 20, 99), 20, 10), 255);
    const auto circle = IconFactory::CircleSprite(32);
    EXPECT_EQ(AlphaAt(*circle->texture, 16, 16), 255);
    EXPECT_EQ(AlphaAt(*circle->texture, 1, 1), 0);
}

// A shape is drawn from its distance alone: a ring of the icon square keeps its hole and its
// margin, with soft edges on both rims, and the sprite carries the name it was given.
TEST(IconFactoryTest, DrawShapeCoversExactlyWhereTheDistanceIsNegative) {
    const auto ring = [](Vector2 p) { return Sdf::Ring(p, {}, 0.6f, 0.15f); };
    const auto t = IconFactory::DrawShape(64, ring);
    ASSERT_EQ(t->width, 64);
    ASSERT_EQ(t->height, 64);
    EXPECT_EQ(AlphaAt(*t, 32, 32), 0) << "the hole";
    EXPECT_EQ(AlphaAt(*t, 0, 0), 0) << "the margin";
    EXPECT_EQ(AlphaAt(*t, 32, 12), 255) << "on the ring (0.6 units above the centre)";
    const Coverage c = Count(*t);
    EXPECT_GT(c.partial, 64);
    EXPECT_GT(c.full, 64 * 64 / 10);
    const auto sprite = IconFactory::ShapeSprite("ring", 16, ring);
    EXPECT_EQ(sprite->name, "ring");
    EXPECT_EQ(sprite->texture->width, 16);
}

}  // namespace
}  // namespace engine
