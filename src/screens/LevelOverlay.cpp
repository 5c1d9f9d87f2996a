/*
 * Writes the saved level number into the overlay's text on each enable, falling back to 1 without
 * a record.
 */
#include "screens/LevelOverlay.h"

#include <algorithm>
#include <string>

#include "engine/ui/Text.h"
#include "screens/ScreenHub.h"

void LevelOverlay::OnEnable() {
    const GameData* record = gameManager ? gameManager->gameData() : nullptr;
    if (levelText)
        levelText->text =
            "Level " +
            std::to_string(record != nullptr ? std::max(1, record->currentLevelNumber) : 1);
}
