#pragma once

#include <string>
#include <tuple>

#include "engine/storage/JsonField.h"

// The saved player record, kept as one compact JSON text under "gameData". The field order is
// the key order of that text.
struct GameData {
    // Gems of the idle layer; a new player starts with Constants::DEFAULT_DIAMONDS.
    int userGems = 0;
    // Index into Constants::ROTATION_SPEED_VALUE.
    int speedXValue = 0;
    int rewardVideoWatched = 0;
    std::string playerName = "You";
    int currentLevelNumber = 1;
    // Next fact shown on the idle screen.
    int factIndex = 0;

    static constexpr auto JsonFields() {
        using engine::JsonField;
        return std::tuple{JsonField{"userGems", &GameData::userGems},
                          JsonField{"speedXValue", &GameData::speedXValue},
                          JsonField{"rewardVideoWatched", &GameData::rewardVideoWatched},
                          JsonField{"playerName", &GameData::playerName},
                          JsonField{"currentLevelNumber", &GameData::currentLevelNumber},
                          JsonField{"factIndex", &GameData::factIndex}};
    }
};
