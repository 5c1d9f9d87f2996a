#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/data/CircularArray.h"
#include "core/data/GameData.h"
#include "core/data/WallClock.h"
#include "engine/object/Component.h"
#include "idle/economy/CellValidation.h"
#include "idle/economy/NutritionValidation.h"
#include "idle/numbers/IdleCurrency.h"

// The scene component that owns the saved player record, the idle layer's cell totals, the
// last-save time and the facts shown on the idle screen. It reaches the preference store
// through DataManager.
class GameDatabase : public engine::Component {
public:
    // Cells earned per second (set by the hub).
    IdleCurrency cellPerSecond;
    std::string cellPerSecondInText;
    IdleCurrency cellEarningPerSecond;
    // The player record; holds the record defaults until LoadGameData runs.
    GameData gameData;
    // The two economy table assets, shared with the scene that made them.
    std::shared_ptr<CellValidation> cellValidation;
    std::shared_ptr<NutritionValidation> nutritionValidation;
    // The text of the facts resource, one fact per line; filled by the scene.
    std::string m_factsData;
    CircularArray<std::string> factAboutGame;
    std::vector<std::string> factsList;
    // The player's cell total; zero unless LoadUserTotalCells ran.
    IdleCurrency totalUserCells;

    // Preference key of the last-save time.
    static inline const std::string OFFLINE_GAME_TIME = "offline_game_time";
    // Preference key of the cell total.
    static inline const std::string USER_TOTAL_CELL = "user_total_cell";
    // Preference key under which an unreadable "gameData" text is kept (a number follows
    // from the second one on).
    static inline const std::string UNREADABLE_GAMEDATA = "gameData_unreadable";

    // Reads "gameData": a new player's record when it is empty or missing. A text that cannot
    // be read also gives a new player's record, logs an error and keeps the text under
    // UNREADABLE_GAMEDATA so that the next save does not erase the only copy.
    void LoadGameData();
    void SaveGameData();
    void DeleteGameData();

    // Saves the local time now as the last-save time.
    void SetGameOfflineTime();
    // The last-save time, or the local time now when none was saved.
    LocalDateTime GetGameOfflineTime();
    void DeleteGameOfflineTime();

    void SaveUserTotalCells();
    // Reads the cell total, DEFAULT_CELLS (not normalised) when missing or unreadable.
    void LoadUserTotalCells();
    void DeleteUserTotalCells();

    void InitFacts();
    // Splits m_factsData at each line feed, dropping empty lines; a carriage return before a
    // line feed stays on its line.
    void InitFactsContent();
};
