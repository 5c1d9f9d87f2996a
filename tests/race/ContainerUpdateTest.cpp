#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "race/ContainerUpdate.h"
#include "support/EngineFixture.h"

namespace {

class ContainerUpdateTest : public testing_support::EngineFixture {};

// The paint column rises a fifth of the container per level and stops at the rim, while the
// count goes on: a rival carrying thirteen levels paints thirteen ticks, and shows a full
// container, not a pole of paint above its head.
TEST_F(ContainerUpdateTest, TheColumnStopsAtTheRimWhileTheCountGoesOn) {
    engine::GameObject& runner = Make("Runner");
    engine::GameObject& column = Make("Column", &runner.transform());
    auto& container = runner.AddComponent<ContainerUpdate>();
    container.containerColor = column.transform();
    const struct {
        int add, remove, count;
        float height;
    } steps[] = {{3, 0, 3, 0.6f}, {2, 0, 5, 1.0f}, {8, 0, 13, 1.0f}, {0, 9, 4, 0.8f}};
    for (const auto& step : steps) {
        for (int i = 0; i < step.add; ++i) container.AddContainer();
        for (int i = 0; i < step.remove; ++i) EXPECT_TRUE(container.RemoveContainer());
        EXPECT_EQ(container.containerCount, step.count);
        EXPECT_NEAR(column.transform().localScale().y, step.height, 1e-5f) << step.count;
    }
    container.ResetContainer();
    EXPECT_EQ(container.containerCount, 0);
    EXPECT_NEAR(column.transform().localScale().y, 0.0f, 1e-6f);
}

}  // namespace
