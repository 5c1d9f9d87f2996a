/*
 * Fills the lost-level card, binds its three buttons and starts the level again. Each handler
 * passes its button's parent to ButtonPop::Run, so the work waits for that pop. Retry and skip
 * open the coming-soon popup and leave the card up; No thanks is the one that has the hub build a
 * level and hides the card.
 */
#include "screens/LevelFailedView.h"

#include <algorithm>
#include <string>

#include "engine/log/Debug.h"
#include "engine/object/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "screens/ButtonPop.h"
#include "screens/ScreenHub.h"
#include "screens/manager/UIManagerExtension.h"

void LevelFailedView::PrepareForInAnimation(DataBundle* /*hashtable*/) {
    SetData();
    ButtonPop::Bind(retryButtonView.Get(), *this, [this] { OnRetryButtonClicked(); });
    ButtonPop::Bind(skipVideoButtonView.Get(), *this, [this] { OnSkipVideoButtonClicked(); });
    ButtonPop::Bind(noThanksButton.Get(), *this, [this] { OnNoThanksButtonClicked(); });
    if (auto* events = engine::EventSystem::Current(scene()))
        events->SetSelected(noThanksButton.Get());
}

void LevelFailedView::PrepareForOutAnimation(DataBundle* /*hashtable*/) {
    ButtonPop::Unbind(skipVideoButtonView.Get());
    ButtonPop::Unbind(noThanksButton.Get());
}

void LevelFailedView::SetData() {
    // Without a hub or a record the card still reads "Level 1".
    const GameData* record = gameManager ? gameManager->gameData() : nullptr;
    // A saved number below 1 (a damaged record) is level 1, as the main screen shows it.
    const int level = record != nullptr ? std::max(1, record->currentLevelNumber) : 1;
    if (levelNumberText) levelNumberText->text = "Level " + std::to_string(level);
}

void LevelFailedView::OnSkipVideoButtonClicked() {
    ButtonPop::Run(ButtonPop::ParentOf(skipVideoButtonView.Get()), "", [this] {
        engine::Debug::Log("Skip Button Clicked");
        if (gameManager) gameManager->ComingSoonPopup();
    });
}

void LevelFailedView::OnRetryButtonClicked() {
    // Nothing is hidden or rebuilt here, so the player still has to leave the card through No
    // thanks.
    ButtonPop::Run(ButtonPop::ParentOf(retryButtonView.Get()), "", [this] {
        engine::Debug::Log("Retry Button Clicked");
        if (gameManager) gameManager->ComingSoonPopup();
    });
}

void LevelFailedView::OnNoThanksButtonClicked() {
    ButtonPop::Run(ButtonPop::ParentOf(noThanksButton.Get()), "", [this] {
        StartCurrentLevel();
        UIScreenManager::UIManagerExtension::Hide(this);
    });
}

// Unlike LevelCompleteView::StartNextLevel, this neither raises nor saves the number, so the
// record keeps the level named on the card.
void LevelFailedView::StartCurrentLevel() {
    if (gameManager) gameManager->InstantiateLevel();
}
