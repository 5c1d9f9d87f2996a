#pragma once

#include "engine/object/Ref.h"
#include "screens/manager/BaseScreen.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class ScreenHub;

// The card over a won level: the level just won, the rewarded-video offer ("Coming soon")
// and the two ways on to the next level. Every fifth level won asks for a store review as
// the card comes up.
class LevelCompleteView : public UIScreenManager::BaseScreen {
public:
    // --- Filled by the scene ----------------------------------------------------------------
    // The hub (the scene fills it; SetData keeps it).
    engine::Ref<ScreenHub> gameManager;
    engine::Ref<engine::Button> rewardXVideoButtonView, noThanksButton, nextLevelButton;
    engine::Ref<engine::Text> levelNumberText;
    // Decoration; no operation touches them.
    engine::Ref<engine::Image> levelCompleteProgressImage;
    engine::Ref<engine::Text> rewardXVideoCoinsText, rewardXVideoMultiplierText;

    void PrepareForInAnimation(DataBundle* hashtable) override;
    void PrepareForOutAnimation(DataBundle* hashtable) override;
    // "Level N" for the level just won; asks for a review when N is a multiple of 5.
    void SetData();
    void OnRewardXVideoButtonClicked();
    void OnNoThanksButtonClicked();
    void OnNextLevelButtonClicked();
    // The level number + 1 (saved), then a new level.
    void StartNextLevel();
    // Reads the back key but leaves it to the hub (the exit question).
    void BackButtonAndroid() {}

protected:
    void Update() override { BackButtonAndroid(); }

private:
    // Both continue buttons lead on; once one has, the other does nothing until the card is
    // shown again, so a tap on each during their pops cannot skip a level.
    void Continue(const engine::Ref<engine::Button>& button);
    bool leaving_ = false;
};
