#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/object/Ref.h"
#include "screens/manager/BaseScreen.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class ScreenHub;

// The game's one modal message box, with five alternative panels: the general message
// (OK, or Yes and No), the rate question, the five-star follow-up and two store offers. The
// hub's exit confirmation is its best-known use; Yes there quits the application.
class PopupView : public UIScreenManager::BaseScreen {
public:
    // --- Filled by the scene ----------------------------------------------------------------
    engine::Ref<engine::Text> detailText;
    engine::Ref<engine::GameObject> generalPopup, diamondPopup, unitsPopup, ratePopup,
        fiveStarPopup;
    engine::Ref<engine::Button> okButton, yesButton, noButton;
    engine::Ref<engine::Button> diamondStoreButton, diamondStoreCloseButton;
    engine::Ref<engine::Button> unitsStoreButton, unitsStoreCloseButton;
    engine::Ref<engine::Button> rateNoButton, rateYesButton;
    engine::Ref<engine::Text> rateTextView;
    engine::Ref<engine::Button> fiveStarNoButton, fiveStarYesButton;
    // Not touched by any operation.
    // KEPT-UNCALLED: nothing calls it; kept with the peers' vocabulary (CONVENTIONS.md).
    engine::Ref<engine::GameObject> loadingScreen;
    // Hidden whenever the popup is shown.
    engine::Ref<engine::Text> titleText;
    std::string store_view_location;
    // The hub, for the wipe of ClearGameProgress.
    engine::Ref<ScreenHub> gameManager;

    // --- Display operations (each shows the popup first) -----------------------------------
    // The general panel: OK alone, or Yes and No; `title` is not shown.
    void DisplayPopup(std::string_view title, std::string_view content, bool isSingleButton);
    // The general panel with Yes and No, whatever `isSingleButton` says.
    void DisplayCoinsPopup(std::string_view content, bool isSingleButton);
    // The general panel with no button.
    void DisplayInfoPopup(std::string_view title, std::string_view content);
    void DisplayRatePopup(std::string_view location);
    void DisplayFiveStarPopup(std::string_view location);

    void PrepareForInAnimation(DataBundle* hashtable) override;
    void PrepareForOutAnimation(DataBundle* hashtable) override;
    // Binds this screen's handler to each of the eleven buttons; hides the title.
    void Init();
    // Unbinds the eleven buttons and hides the five panels.
    void Release();
    void HidePopup();
    void OnClose();
    // Clears the exit request.
    void SetDefault();
    void YesButtonOnAnimationComplete();
    void LoadingScreen();
    void ClearGameProgress();

    // --- Button handlers --------------------------------------------------------------------
    void OnOkButtonClicked();
    void OnYesButtonClicked();
    void OnNoButtonClicked();
    void OnDiamondStoreButtonClicked();
    void OnDiamondStoreCloseButtonClicked();
    void OnUnitsStoreButtonClicked();
    void OnUnitsStoreCloseButtonClicked();
    void OnRateYesButtonClicked();
    void OnRateNoButtonClicked();
    void OnFiveStarYesButtonClicked();
    void OnFiveStarNoButtonClicked();

    // The back key, while shown: closes a one-button message, a store offer or a rate panel.
    void BackButtonAndroid();
    void OnBackKey() override { BackButtonAndroid(); }
    // True when the popup was showing as this frame's back key went down (whether it has
    // answered it already or not), so the hub leaves that key press to the popup.
    bool WasShowingAtBackKey() const;
    bool TakesBackKey() const override { return WasShowingAtBackKey(); }

private:
    // The general panel with the given buttons.
    void ShowGeneral(bool ok, bool yesNo, std::string_view content);
    void ShowOnly(const engine::Ref<engine::GameObject>& panel);
    // Makes Return and the pad's A press this button.
    void Select(const engine::Ref<engine::Button>& button);

    std::int64_t backKeyFrame_ = -1;
};
