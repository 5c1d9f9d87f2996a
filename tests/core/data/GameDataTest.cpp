/*
 * Pins the JSON text of the player record, with its key order and compact spacing, and its round
 * trip through JsonUtility.
 */
#include <gtest/gtest.h>

#include "core/data/Constants.h"
#include "core/data/GameData.h"
#include "engine/storage/JsonUtility.h"

namespace {

TEST(GameDataTest, NewPlayerRecordIsTheExactCompactText) {
    GameData data;
    // The gems are set by hand; the other values in the expected text are the struct's own
    // defaults.
    data.userGems = Constants::DEFAULT_DIAMONDS;
    EXPECT_EQ(
        engine::JsonUtility::ToJson(data),
        R"({"userGems":10,"speedXValue":0,"rewardVideoWatched":0,"playerName":"You","currentLevelNumber":1,"factIndex":0})");
}

TEST(GameDataTest, ReadsBackEveryField) {
    // No value equals its default or another field's, so a dropped or swapped field shows.
    GameData data{.userGems = 3,
                  .speedXValue = 2,
                  .rewardVideoWatched = 1,
                  .playerName = "Zoë",
                  .currentLevelNumber = 41,
                  .factIndex = 7};
    std::string error;
    const auto back =
        engine::JsonUtility::FromJson<GameData>(engine::JsonUtility::ToJson(data), error);
    ASSERT_TRUE(back.has_value()) << error;
    EXPECT_EQ(back->userGems, 3);
    EXPECT_EQ(back->speedXValue, 2);
    EXPECT_EQ(back->rewardVideoWatched, 1);
    EXPECT_EQ(back->playerName, "Zoë");
    EXPECT_EQ(back->currentLevelNumber, 41);
    EXPECT_EQ(back->factIndex, 7);
}

}  // namespace
