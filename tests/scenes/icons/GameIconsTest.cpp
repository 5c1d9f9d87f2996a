/*
 * Draws each icon at 64 pixels and judges it by its alpha channel and by a hash of its pixels,
 * which is kept across the loop to catch repeats.
 */
#include <gtest/gtest.h>

#include <set>

#include "scenes/icons/GameIcons.h"

namespace scenes {
namespace {

using engine::Texture;

// Pixels are stored row by row, four bytes each with alpha last: (2, 1) in a 64-wide texture is
// byte (64 + 2) * 4 + 3 = 267. The caller must keep x and y in range.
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

TEST(GameIconsTest, EveryIconIsADistinctAntiAliasedShapeInsideItsSquare) {
    std::set<std::uint64_t> seen;  // FNV-1a of the pixels
    // Relies on the enumerators running from 0 without gaps, with Count after the last icon.
    for (int i = 0; i < static_cast<int>(Icon::Count); ++i) {
        const auto icon = static_cast<Icon>(i);
        const auto texture = GameIcons::DrawIcon(icon, 64);
        ASSERT_EQ(texture->width, 64);
        ASSERT_EQ(texture->rgba.size(), 64u * 64u * 4u);
        const Coverage c = Count(*texture);
        const std::string name(GameIcons::Name(icon));
        // Integer division gives 4096 / 20 = 204, so at least 205 opaque pixels are needed.
        EXPECT_GT(c.full, 64 * 64 / 20) << name << " has a solid body";
        EXPECT_GT(c.empty, 64 * 64 / 5) << name << " leaves the ground clear";
        EXPECT_GT(c.partial, 64) << name << " has soft edges";
        for (int k = 0; k < 64; ++k) {
            EXPECT_EQ(AlphaAt(*texture, k, 0), 0) << name;
            EXPECT_EQ(AlphaAt(*texture, 0, k), 0) << name;
        }
        std::uint64_t hash = 1469598103934665603ull;
        for (std::uint8_t b : texture->rgba) hash = (hash ^ b) * 1099511628211ull;
        // The insert fails on a hash already present, so the later icon of a matching pair is
        // named.
        EXPECT_TRUE(seen.insert(hash).second) << name << " looks like another icon";
        EXPECT_EQ(GameIcons::IconSprite(icon, 16)->name, name);
    }
}

}  // namespace
}  // namespace scenes
