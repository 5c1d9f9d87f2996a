/*
 * Checks that layer names map to numbers and back, first with the engine's names alone, then with
 * the game's added.
 */
#include <gtest/gtest.h>

#include "engine/object/Layers.h"
#include "scenes/GameLayers.h"

namespace {

TEST(LayersTest, TheEngineNamesOnlyItsOwnLayersAndTheGameAddsTheRest) {
    engine::Layers layers;
    EXPECT_EQ(layers.NameToLayer("UI"), engine::Layers::UI);
    EXPECT_EQ(layers.NameToLayer("Ignore Raycast"), engine::Layers::IgnoreRaycast);
    EXPECT_EQ(layers.NameToLayer("Ground"), -1);
    EXPECT_EQ(layers.NameToLayer(""), -1);  // an unnamed layer is not found by its empty name
    scenes::NameGameLayers(layers);
    EXPECT_EQ(layers.NameToLayer("Ground"), 6);
    EXPECT_EQ(layers.NameToLayer("Runner"), 7);
    EXPECT_EQ(layers.LayerToName(7), "Runner");
    // Count used as a layer number has no name and gives an empty string.
    EXPECT_EQ(layers.LayerToName(engine::Layers::Count), "");
}

}  // namespace
