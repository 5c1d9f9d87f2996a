#include <gtest/gtest.h>

#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/level/LevelBuilder.h"
#include "support/EngineFixture.h"

namespace scenes {
namespace {

using engine::Color;

class LevelBuilderTest : public testing_support::EngineFixture {};

// The block is built from its definition alone: each house paints and fills on its own (a
// shared material would paint every wall at once), the meshes are shared, and cars and buckets
// stand where they were placed.
TEST_F(LevelBuilderTest, BuildsWhatTheDefinitionPlacesWithItsOwnPaint) {
    const Color palette[3] = {Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1)};
    const LevelDef def = LevelBuilder::TownBlock(palette);
    const LevelParts parts = LevelBuilder::Build(scene(), def);

    ASSERT_TRUE(parts.camera);
    EXPECT_EQ(parts.camera->gameObject().tag, "MainCamera");
    ASSERT_EQ(parts.houses.size(), 3u);
    ASSERT_EQ(parts.buckets.size(), 6u);
    ASSERT_EQ(parts.cars.size(), 1u);
    for (std::size_t i = 0; i < parts.houses.size(); ++i) {
        const HouseParts& house = parts.houses[i];
        EXPECT_EQ(house.wallMaterial->color(), palette[i]);
        EXPECT_FLOAT_EQ(house.wallMaterial->GetFloat("_Cutoff"), def.houses[i].style.wallFill);
        EXPECT_EQ(parts.houseRoots[i]->transform().position(), def.houses[i].position);
        EXPECT_EQ(house.wall->mesh(), parts.houses[0].wall->mesh());
    }
    parts.houses[0].wallMaterial->SetFloat("_Cutoff", 0.5f);
    EXPECT_NE(parts.houses[1].wallMaterial->GetFloat("_Cutoff"), 0.5f);

    const engine::GameObject& car = *parts.cars[0];
    EXPECT_EQ(car.transform().position(), def.cars[0].position);
    EXPECT_NE(car.GetComponent<engine::BlobShadow>(), nullptr);
    EXPECT_EQ(car.GetComponentsInChildren<engine::MeshRenderer>().size(), 6u);  // body, cabin, wheels
    for (std::size_t b = 0; b < parts.buckets.size(); ++b)
        EXPECT_EQ(parts.buckets[b]->GetComponentsInChildren<engine::MeshRenderer>().at(0)->material()->color(),
                  def.buckets[b].paint);
}

}  // namespace
}  // namespace scenes
