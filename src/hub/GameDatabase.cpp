/*
 * Moves the player record, the cell total and the last-save time between memory and DataManager,
 * and splits the facts text into lines. A failed read of the record or the total is logged and
 * ends in a default value. The saves here only set keys; GameManager::SaveData asks the store to
 * write itself once they are all set. The deletes remove keys and leave the values in memory as
 * they are.
 */
#include "hub/GameDatabase.h"

#include <array>
#include <string_view>

#include "core/data/Constants.h"
#include "core/data/DataManager.h"
#include "engine/log/Debug.h"
#include "engine/storage/JsonUtility.h"
#include "idle/numbers/IdleFormatError.h"

namespace {

GameData NewPlayer() {
    GameData data;
    data.userGems = Constants::DEFAULT_DIAMONDS;
    return data;
}

// The first backup key that is free or already holds this very text.
std::string BackupKeyFor(const std::string& text) {
    // With other text under the plain key, the loop tries the same name ending in "_2", then "_3".
    // A text already kept ends the search at its own key, so loading it again adds no second copy.
    std::string key = GameDatabase::UNREADABLE_GAMEDATA;
    for (int n = 2; DataManager::HasKey(key) && DataManager::GetString(key) != text; ++n) {
        key = GameDatabase::UNREADABLE_GAMEDATA + "_" + std::to_string(n);
    }
    return key;
}

}  // namespace

void GameDatabase::LoadGameData() {
    const std::string text = DataManager::GetString(Constants::GAMEDATA, "");
    if (text.empty()) {
        gameData = NewPlayer();
        return;
    }
    std::string error;
    if (auto record = engine::JsonUtility::FromJson<GameData>(text, error)) {
        gameData = std::move(*record);
        return;
    }
    // The main key still holds the bad text here; the next SaveGameData overwrites it, so the copy
    // has to be made during this load.
    const std::string backup = BackupKeyFor(text);
    DataManager::SetString(backup, text);
    gameData = NewPlayer();
    engine::Debug::LogError("GameDatabase: the saved player record could not be read (" + error +
                            "); the game goes on with a new record. The unreadable text is kept "
                            "under the key \"" +
                            backup + "\".");
}

void GameDatabase::SaveGameData() {
    DataManager::SetString(Constants::GAMEDATA, engine::JsonUtility::ToJson(gameData));
}

void GameDatabase::DeleteGameData() { DataManager::DeleteKey(Constants::GAMEDATA); }

void GameDatabase::SetGameOfflineTime() {
    DataManager::SetDate(OFFLINE_GAME_TIME, WallClock::LocalNow());
}

LocalDateTime GameDatabase::GetGameOfflineTime() { return DataManager::GetDate(OFFLINE_GAME_TIME); }

void GameDatabase::DeleteGameOfflineTime() { DataManager::DeleteKey(OFFLINE_GAME_TIME); }

void GameDatabase::SaveUserTotalCells() {
    // The buffer starts unfilled; only the first n characters are text, hence the explicit length
    // below.
    std::array<char, IdleCurrency::kSaveTextMax> text;
    const std::size_t n = totalUserCells.WriteStringForSave(text);
    DataManager::SetString(USER_TOTAL_CELL, std::string_view(text.data(), n));
}

void GameDatabase::LoadUserTotalCells() {
    // Used twice: as text when the key is missing, and as the value when parsing fails.
    const IdleCurrency fallback(static_cast<double>(Constants::DEFAULT_CELLS), 0);
    const std::string text = DataManager::GetString(USER_TOTAL_CELL, fallback.GetStringForSave());
    // Read into a copy: a failed read may already have replaced the mantissa.
    IdleCurrency read;
    try {
        read.SetValueFromString(text);
    } catch (const IdleFormatError& e) {
        engine::Debug::LogError("GameDatabase: key \"" + USER_TOTAL_CELL + "\" holds \"" + text +
                                "\", which is not a cell amount (" + e.what() +
                                "); using the default of " +
                                std::to_string(Constants::DEFAULT_CELLS) + " cells.");
        read = fallback;
    }
    totalUserCells = read;
}

void GameDatabase::DeleteUserTotalCells() { DataManager::DeleteKey(USER_TOTAL_CELL); }

void GameDatabase::InitFacts() { InitFactsContent(); }

void GameDatabase::InitFactsContent() {
    std::vector<std::string> pieces;
    std::string_view rest = m_factsData;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        if (!line.empty()) pieces.emplace_back(line);
        // Must come before the removal: npos + 1 wraps to 0, nothing would be removed and the loop
        // would never end.
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    // Built before the move below, which takes the strings out of pieces.
    factAboutGame = CircularArray<std::string>(std::span<const std::string>(pieces));
    factsList = std::move(pieces);
}
