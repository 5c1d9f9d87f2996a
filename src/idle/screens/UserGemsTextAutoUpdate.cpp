/*
 * Rewrites the gem labels from the hub's record on each fixed step, and leaves them as they are
 * without a hub or record.
 */
#include "idle/screens/UserGemsTextAutoUpdate.h"

#include <string>

#include "engine/ui/Text.h"
#include "idle/numbers/IdleCurrency.h"

std::string UserGemsTextAutoUpdate::ShortText(int userGems) {
    // 1000 is still written in full; 1001 is the first count to take the short form.
    if (userGems <= 1000) return std::to_string(userGems);
    IdleCurrency gems(static_cast<std::int32_t>(userGems));
    return gems.ToShortStringRound(false);
}

void UserGemsTextAutoUpdate::FixedUpdate() {
    const GameData* record = gameManager ? gameManager->state().gameData : nullptr;
    if (record == nullptr) return;
    if (totalGemsTextPro) totalGemsTextPro->text = std::to_string(record->userGems);
    if (totalGemsText) totalGemsText->text = ShortText(record->userGems);
}
