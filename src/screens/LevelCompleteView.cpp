/*
 * Shows the finished level's number and leads on to the next level. The buttons are bound each
 * time the screen is about to appear; both ways onward meet in Continue, which waits for the pop,
 * then raises and saves the level number, asks the hub for the level and hides the screen.
 */
#include "screens/LevelCompleteView.h"

#include <algorithm>
#include <string>

#include "engine/log/Debug.h"
#include "engine/object/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "managers/store/StoreScript.h"
#include "screens/ButtonPop.h"
#include "screens/ScreenHub.h"
#include "screens/manager/UIManagerExtension.h"

void LevelCompleteView::PrepareForInAnimation(DataBundle* /*hashtable*/) {
    SetData();
    // The same view can be shown again, so the guard set by the last exit has to be cleared.
    leaving_ = false;
    ButtonPop::Bind(rewardXVideoButtonView.Get(), *this, [this] { OnRewardXVideoButtonClicked(); });
    ButtonPop::Bind(noThanksButton.Get(), *this, [this] { OnNoThanksButtonClicked(); });
    ButtonPop::Bind(nextLevelButton.Get(), *this, [this] { OnNextLevelButtonClicked(); });
    if (auto* events = engine::EventSystem::Current(scene()))
        events->SetSelected(nextLevelButton.Get());
}

void LevelCompleteView::PrepareForOutAnimation(DataBundle* /*hashtable*/) {
    ButtonPop::Unbind(rewardXVideoButtonView.Get());
    ButtonPop::Unbind(noThanksButton.Get());
}

void LevelCompleteView::SetData() {
    const GameData* record = gameManager ? gameManager->gameData() : nullptr;
    // A saved number below 1 (a damaged record) is level 1, as the main screen shows it.
    const int level = record != nullptr ? std::max(1, record->currentLevelNumber) : 1;
    if (levelNumberText) levelNumberText->text = "Level " + std::to_string(level);
    // The number is still that of the finished level, so the request comes at 5, 10, 15 and so on;
    // without a record the level is 1 and nothing is asked.
    if (level % 5 == 0)
        if (StoreScript* store = gameManager ? gameManager->storeScript() : nullptr)
            store->AskGameReview();
}

void LevelCompleteView::OnRewardXVideoButtonClicked() {
    ButtonPop::Run(ButtonPop::ParentOf(rewardXVideoButtonView.Get()), "", [this] {
        // Logged inside the work, so the line appears when the pop ends.
        engine::Debug::Log("Free Bucket Button Clicked");
        if (gameManager) gameManager->ComingSoonPopup();
    });
}

void LevelCompleteView::OnNoThanksButtonClicked() { Continue(noThanksButton); }

void LevelCompleteView::OnNextLevelButtonClicked() { Continue(nextLevelButton); }

void LevelCompleteView::Continue(const engine::Ref<engine::Button>& button) {
    // ButtonPop ignores repeats per target, but two buttons lead here. This shared flag stops a
    // tap on the second during the first one's pop from advancing two levels.
    if (leaving_) return;
    leaving_ = true;
    ButtonPop::Run(ButtonPop::ParentOf(button.Get()), "", [this] {
        StartNextLevel();
        UIScreenManager::UIManagerExtension::Hide(this);
    });
}

void LevelCompleteView::StartNextLevel() {
    if (GameData* record = gameManager ? gameManager->gameData() : nullptr) {
        // Clamped before adding: a stored 0 or -3 becomes 2, and 7 becomes 8.
        record->currentLevelNumber = std::max(1, record->currentLevelNumber) + 1;
        // Progress is the player's own: written now, not only when the app quits.
        gameManager->SaveData();
    }
    if (gameManager) gameManager->InstantiateLevel();
}
