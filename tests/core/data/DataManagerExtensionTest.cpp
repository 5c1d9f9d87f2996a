/*
 * Checks the named settings layered over DataManager: their defaults, the raw keys and forms they
 * are stored under, and the user group that is drawn at random until one is set. Each test works
 * on the fixture's store, with log output silenced.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/data/DataManager.h"
#include "core/data/DataManagerExtension.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "support/BoundStore.h"

namespace {

class DataManagerExtensionTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Debug::UseNoSink(); }
    void TearDown() override { engine::Debug::UseStderr(); }
    test::BoundStore store;
};

TEST_F(DataManagerExtensionTest, CoinAndSoundDefaultsAndStoredForms) {
    EXPECT_EQ(DataManagerExtension::COIN(), 0);
    EXPECT_TRUE(DataManagerExtension::SOUND());
    DataManagerExtension::COIN(250);
    DataManagerExtension::SOUND(false);
    store.Reopen();
    // Reading the raw keys pins their names and integer forms; the default -1 tells a missing key
    // from a stored 0.
    EXPECT_EQ(DataManager::GetInt("user_coin", -1), 250);
    EXPECT_EQ(DataManager::GetInt("sound", -1), 0);
    EXPECT_FALSE(DataManagerExtension::SOUND());
}

TEST_F(DataManagerExtensionTest, MissingUserGroupIsAFreshEngineDrawEachTime) {
    engine::Random::InitState(99);
    std::vector<int> draws;
    for (int i = 0; i < 200; ++i)
        draws.push_back(DataManagerExtension::GetUserGroupForExtraBalls());
    EXPECT_FALSE(DataManager::HasKey("user_control_group"));
    // Reseeding with 99 repeats the sequence, so the lists match only if each getter call took
    // exactly one Range(0, 4) draw. The upper bound is exclusive, giving groups 0 to 3.
    engine::Random::InitState(99);
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(draws[static_cast<std::size_t>(i)], engine::Random::Range(0, 4));
    EXPECT_EQ(std::set<int>(draws.begin(), draws.end()), (std::set<int>{0, 1, 2, 3}));

    DataManagerExtension::SetUserGroupForExtraBalls(2);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(DataManagerExtension::GetUserGroupForExtraBalls(), 2);
}

}  // namespace
