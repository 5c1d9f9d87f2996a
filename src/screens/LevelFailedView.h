#pragma once

#include "engine/object/Ref.h"
#include "screens/manager/BaseScreen.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class ScreenHub;

// The card over a lost level: the level just lost, the skip and retry offers ("Coming
// soon") and no thanks, which plays the same level again.
class LevelFailedView : public UIScreenManager::BaseScreen {
public:
    // --- Filled by the scene ----------------------------------------------------------------
    // The hub (the scene fills it; SetData keeps it).
    engine::Ref<ScreenHub> gameManager;
    engine::Ref<engine::Button> skipVideoButtonView, retryButtonView, noThanksButton;
    engine::Ref<engine::Text> levelNumberText;
    // Decoration; no operation touches it.
    engine::Ref<engine::Image> levelCompleteProgressImage;

    void PrepareForInAnimation(DataBundle* hashtable) override;
    void PrepareForOutAnimation(DataBundle* hashtable) override;
    // "Level N" for the level just lost.
    void SetData();
    void OnSkipVideoButtonClicked();
    void OnRetryButtonClicked();
    void OnNoThanksButtonClicked();
    // A new level at the same number.
    void StartCurrentLevel();
    // Reads the back key but leaves it to the hub (the exit question).
    void BackButtonAndroid() {}

protected:
    void Update() override { BackButtonAndroid(); }
};
