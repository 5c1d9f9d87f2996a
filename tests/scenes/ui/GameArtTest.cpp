#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"
#include "scenes/ui/GameArt.h"

namespace scenes {
namespace {

// The star's five arms are drawn, not only its core: a point well out along each arm is
// covered, and a point between two arms at the same distance is not.
TEST(GameArtTest, TheStarHasFiveArms) {
    constexpr int kSize = 160;
    const auto star = GameArt::IconSprite(GameArt::Icon::Star, kSize);
    const engine::Texture& t = *star->texture;
    const auto alpha = [&](float angle) {
        // Icon units span -1..1; the star's centre sits a little below the middle.
        const float x = std::cos(angle) * 0.7f, y = std::sin(angle) * 0.7f - 0.04f;
        const int px = static_cast<int>((x + 1) / 2 * kSize);
        const int py = static_cast<int>((y + 1) / 2 * kSize);
        return t
            .rgba[(static_cast<std::size_t>(py) * kSize + static_cast<std::size_t>(px)) * 4 + 3];
    };
    for (int arm = 0; arm < 5; ++arm) {
        const float angle =
            engine::Mathf::PI / 2 + static_cast<float>(arm) * 2 * engine::Mathf::PI / 5;
        EXPECT_GT(alpha(angle), 200) << "arm " << arm;
        EXPECT_EQ(alpha(angle + engine::Mathf::PI / 5), 0) << "gap after arm " << arm;
    }
}

}  // namespace
}  // namespace scenes
