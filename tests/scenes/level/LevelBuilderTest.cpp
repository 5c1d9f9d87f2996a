#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RichTextLabel.h"
#include "engine/render/SpriteRenderer.h"
#include "race/CarMovement.h"
#include "race/HouseManager.h"
#include "race/LevelController.h"
#include "race/SetBucketColor.h"
#include "scenes/house/HouseBuilder.h"
#include "scenes/level/LevelBuilder.h"
#include "scenes/level/TownLayout.h"
#include "support/EngineFixture.h"

namespace scenes {
namespace {

class LevelBuilderTest : public testing_support::EngineFixture {};

// The template holds what the level controller is given in a scene editor: three named house
// parents in runner order, three hidden variants, a field of buckets with triggers, and two
// kinematic cars tagged for the runners, one on each street, each street one way.
TEST_F(LevelBuilderTest, TheTemplateIsWiredAsTheLevelExpects) {
    engine::GameObject& root = scene().Instantiate(LevelBuilder::Template());
    auto* level = root.GetComponent<LevelController>();
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->houseTransformParent.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(level->houseTransformParent[i]->gameObject().name, TownLayout::kHouseNames[i]);
        EXPECT_EQ(level->houseTransformParent[i]->position(), TownLayout::kHouseParents[i]);
    }
    ASSERT_EQ(level->levelType.size(), 3u);
    for (const auto& v : level->levelType) EXPECT_FALSE(v->activeSelf());
    EXPECT_GE(level->setBucketColors.size(), 100u);
    for (const auto& b : level->setBucketColors) {
        auto* trigger = b->gameObject().GetComponent<engine::BoxCollider>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_TRUE(trigger->isTrigger());
    }
    std::set<float> eastbound, westbound;
    int cars = 0;
    for (auto* drive : root.GetComponentsInChildren<CarMovement>(true)) {
        ++cars;
        engine::GameObject& car = drive->gameObject();
        EXPECT_EQ(car.tag, "Vehicles");
        ASSERT_NE(car.GetComponent<engine::Rigidbody>(), nullptr);
        EXPECT_TRUE(car.GetComponent<engine::Rigidbody>()->isKinematic());
        const float z = car.transform().position().z;
        (car.transform().right().x > 0 ? eastbound : westbound).insert(std::round(z * 10) / 10);
    }
    EXPECT_EQ(cars, 2);
    EXPECT_EQ(eastbound.size(), 1u);
    EXPECT_EQ(westbound.size(), 1u);
    EXPECT_NE(*eastbound.begin(), *westbound.begin());
}

// Every bucket can be reached whichever variant shows: it stands inside the runners' ground,
// off the carriageways, and clear of every variant's obstacles by more than a runner's radius.
TEST_F(LevelBuilderTest, EveryBucketCanBeReachedInEveryVariant) {
    engine::GameObject& root = scene().Instantiate(LevelBuilder::Template());
    auto* level = root.GetComponent<LevelController>();
    ASSERT_NE(level, nullptr);
    std::vector<std::pair<engine::Vector3, engine::Vector3>> solids;  // centre, half size
    for (const auto& variant : level->levelType)
        for (auto* box : variant->GetComponentsInChildren<engine::BoxCollider>(true))
            solids.push_back({box->transform().TransformPoint(box->center()), box->size() * 0.5f});
    ASSERT_GT(solids.size(), 10u);
    for (const auto& bucket : level->setBucketColors) {
        const engine::Vector3 at = bucket->transform().position();
        EXPECT_TRUE(at.x > TownLayout::kAreaMin.x && at.x < TownLayout::kAreaMax.x &&
                    at.z > TownLayout::kAreaMin.z && at.z < TownLayout::kAreaMax.z)
            << at.x << " " << at.z;
        for (float street : TownLayout::kStreetZ)
            EXPECT_GT(std::fabs(at.z - street), TownLayout::kStreetWidth / 2) << at.z;
        for (const auto& [centre, half] : solids)
            EXPECT_FALSE(std::fabs(at.x - centre.x) < half.x + 0.4f &&
                         std::fabs(at.z - centre.z) < half.z + 0.4f)
                << "bucket at " << at.x << " " << at.z << " in an obstacle at " << centre.x << " "
                << centre.z;
    }
    scene().Destroy(root);
}

// Each shape is its own silhouette, with its three parts on their own materials, a collider
// child runners paint against, and its front on the template's z = 0 plane.
TEST_F(LevelBuilderTest, HouseTemplatesDifferInShapeAndCarryTheirBehaviour) {
    std::set<std::pair<float, float>> silhouettes;
    for (const scenes::HouseShapeRow& row : scenes::HouseShapes()) {
        const HouseShape shape = row.shape;
        engine::GameObject& house = scene().Instantiate(HouseBuilder::Template(shape));
        EXPECT_TRUE(house.name.starts_with(row.name)) << house.name;
        auto* manager = house.GetComponent<HouseManager>();
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(manager->wall && manager->door && manager->roof);
        EXPECT_NE(manager->wall->material(), manager->door->material());
        EXPECT_NE(manager->wall->mesh(), manager->roof->mesh());
        EXPECT_TRUE(manager->notification && manager->notificationTextTMP &&
                    manager->notificationSprite && manager->splatterParticles);
        engine::Transform* collider = house.transform().Find(HouseBuilder::kCollider);
        ASSERT_NE(collider, nullptr);
        EXPECT_NE(collider->gameObject().GetComponent<engine::BoxCollider>(), nullptr);
        const HouseSize s = HouseBuilder::Size(shape);
        silhouettes.insert({s.width, s.top()});
        EXPECT_NEAR(manager->door->transform().position().z, 0.04f, 1e-4);
    }
    EXPECT_EQ(silhouettes.size(), scenes::HouseShapes().size());
}

// A runner stands up beside a street, never in a lane: wherever its body came to rest, at
// the place it gets back up no car of the level reaches it.
TEST_F(LevelBuilderTest, ARunnerStandsUpClearOfEveryCarLane) {
    engine::GameObject& root = scene().Instantiate(LevelBuilder::Template());
    struct Lane {
        float z, half;
    };
    std::vector<Lane> lanes;
    for (engine::GameObject* car : scene().FindGameObjectsWithTag("Vehicles")) {
        const auto* box = car->GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        const float a = car->transform().TransformPoint(box->center() + box->size() * 0.5f).z;
        const float b = car->transform().TransformPoint(box->center() - box->size() * 0.5f).z;
        lanes.push_back({(a + b) / 2, std::fabs(a - b) / 2});
    }
    ASSERT_EQ(lanes.size(), 2u);
    constexpr float kRunnerRadius = 0.4f;
    for (float z = TownLayout::kAreaMin.z; z <= TownLayout::kAreaMax.z; z += 0.05f) {
        const engine::Vector3 up = TownLayout::SafeStandingPlace({0, 1, z});
        for (const Lane& lane : lanes)
            EXPECT_GE(std::fabs(up.z - lane.z), lane.half + kRunnerRadius) << "resting at z " << z;
    }
    scene().Destroy(root);
}

}  // namespace
}  // namespace scenes
