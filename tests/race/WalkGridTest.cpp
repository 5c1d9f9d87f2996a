// The walk grid that the bot and the rivals find their way with.
#include <gtest/gtest.h>

#include <vector>

#include "race/WalkGrid.h"

namespace {

using engine::Vector3;

// A 10 x 10 m yard with a wall across the middle that leaves a gap at its east end.
WalkGrid Yard() {
    WalkGrid grid;
    grid.Clear({.minX = 0, .maxX = 10, .minZ = 0, .maxZ = 10, .cell = 0.25f, .clearance = 0.5f});
    grid.Block(0, 4.8f, 8, 5.2f);
    return grid;
}

// Every leg of the path is walkable and it ends where it was asked to (or next to it).
void ExpectWalkable(const WalkGrid& grid, Vector3 from, const std::vector<Vector3>& legs) {
    Vector3 at = from;
    for (const Vector3& leg : legs) {
        EXPECT_TRUE(grid.Walkable(at, leg))
            << at.x << "," << at.z << " -> " << leg.x << "," << leg.z;
        at = leg;
    }
}

TEST(WalkGridTest, FindsTheWayRoundAnObstacleInFewStraightLegs) {
    const WalkGrid grid = Yard();
    std::vector<Vector3> legs;
    grid.Path({1, 0, 2}, {1, 0, 8}, legs);
    ASSERT_FALSE(legs.empty());
    EXPECT_LE(legs.size(), 4u);
    ExpectWalkable(grid, {1, 0, 2}, legs);
    EXPECT_FLOAT_EQ(legs.back().x, 1);
    EXPECT_FLOAT_EQ(legs.back().z, 8);
    // Through the gap, not the wall.
    bool viaGap = false;
    for (const Vector3& leg : legs) viaGap = viaGap || leg.x > 8;
    EXPECT_TRUE(viaGap);
    // In plain view it is one leg.
    grid.Path({1, 0, 2}, {7, 0, 3}, legs);
    ASSERT_EQ(legs.size(), 1u);
}

TEST(WalkGridTest, AGoalInsideAnObstacleEndsBesideItAndAShutGoalHasNoWay) {
    WalkGrid grid = Yard();
    std::vector<Vector3> legs;
    grid.Path({1, 0, 2}, {4, 0, 5}, legs);  // in the wall
    ASSERT_FALSE(legs.empty());
    ExpectWalkable(grid, {1, 0, 2}, legs);
    EXPECT_TRUE(grid.Free(legs.back()));
    // The nearest free place: the clearance, half the wall and a cell away at most.
    EXPECT_LE((legs.back() - Vector3(4, 0, 5)).magnitude(), 0.5f + 0.2f + 0.25f);
    // Close the gap: the far side cannot be reached.
    grid.Block(8, 4.8f, 10, 5.2f);
    grid.Path({1, 0, 2}, {1, 0, 8}, legs);
    EXPECT_TRUE(legs.empty());
}

}  // namespace
