#include <gtest/gtest.h>

#include <set>

#include "scenes/looks/LevelLook.h"

namespace scenes {
namespace {

// The first level always wears the town as built; later levels draw their look from the
// level number and the seed, so a run shows several looks and another seed another order.
TEST(LevelLookTest, LevelsDrawTheirLookFromTheirNumberAndTheSeed) {
    for (std::uint64_t seed : {1ull, 7ull, 123456789ull}) {
        EXPECT_EQ(LevelLook::LookFor(1, seed), 0);
        std::set<int> looks;
        int sameAsBefore = 0;
        for (int level = 2; level <= 13; ++level) {
            const int look = LevelLook::LookFor(level, seed);
            ASSERT_GE(look, 0);
            ASSERT_LT(look, LevelLook::kLooks);
            EXPECT_EQ(look, LevelLook::LookFor(level, seed));
            looks.insert(look);
            sameAsBefore += look == LevelLook::LookFor(level - 1, seed);
        }
        EXPECT_GE(looks.size(), 3u) << seed;
        EXPECT_LE(sameAsBefore, 6) << seed;
    }
    int differ = 0;
    for (int level = 2; level <= 13; ++level)
        differ += LevelLook::LookFor(level, 1) != LevelLook::LookFor(level, 7);
    EXPECT_GE(differ, 4);
    // Look 0 is the town as built: its names stand for what every other look changes.
    EXPECT_STREQ(LevelLook::LookAt(0).name, "summer noon");
    EXPECT_STREQ(LevelLook::LookAt(99).name, "summer noon");
}

}  // namespace
}  // namespace scenes
