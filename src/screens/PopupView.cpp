/*
 * Drives one modal popup whose panels take turns: a display call shows the screen, switches panels
 * on or off and picks the button that has focus. Showing binds the button handlers and hiding
 * unbinds them. Most handlers play a pop and then close the popup, and the dismissing ones also
 * clear the exit request shared through ScreenHub. The back key is routed to the handler of the
 * panel that is up, so both ways out run the same steps.
 */
#include "screens/PopupView.h"

#include "core/data/Constants.h"
#include "core/data/DataManager.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "screens/ButtonPop.h"
#include "screens/ScreenHub.h"
#include "screens/manager/UIManagerExtension.h"

namespace {

// Both overloads skip an empty reference, so a scene that leaves out a panel or button still works
// with the rest.
void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

void Show(const engine::Ref<engine::Button>& button, bool on) {
    if (button) button->gameObject().SetActive(on);
}

// Reads the object's own active flag, not that of its parents. A panel can therefore count as
// shown while the whole popup is hidden, which is why Release switches the panels off.
bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }

}  // namespace

// --- Display operations ------------------------------------------------------------------------

void PopupView::ShowGeneral(bool ok, bool yesNo, std::string_view content) {
    // Every button and panel is set explicitly below, because the popup is reused and may still
    // hold the state of its last message.
    UIScreenManager::UIManagerExtension::Display(this);
    Show(okButton, false);
    Show(yesButton, false);
    Show(noButton, false);
    Show(diamondPopup, false);
    Show(unitsPopup, false);
    Show(generalPopup, true);
    Show(ratePopup, false);
    Show(fiveStarPopup, false);
    Show(okButton, ok);
    Show(yesButton, yesNo);
    Show(noButton, yesNo);
    if (detailText) detailText->text = std::string(content);
    // A question defaults to No, so a stray Return never quits.
    Select(ok ? okButton : yesNo ? noButton : engine::Ref<engine::Button>());
}

void PopupView::DisplayPopup(std::string_view /*title*/, std::string_view content,
                             bool isSingleButton) {
    ShowGeneral(isSingleButton, !isSingleButton, content);
}

// Passes fixed flags: no OK button, but Yes and No, with No focused.
void PopupView::DisplayCoinsPopup(std::string_view content, bool /*isSingleButton*/) {
    ShowGeneral(false, true, content);
}

// With no button active, neither a click nor the back key closes this message; code has to do it
// through HidePopup or OnClose.
void PopupView::DisplayInfoPopup(std::string_view /*title*/, std::string_view content) {
    ShowGeneral(false, false, content);
}

// Only the rate and five-star panels can be switched on here. Any other panel passed in leaves all
// five hidden.
void PopupView::ShowOnly(const engine::Ref<engine::GameObject>& panel) {
    Show(diamondPopup, false);
    Show(unitsPopup, false);
    Show(generalPopup, false);
    Show(ratePopup, panel == ratePopup);
    Show(fiveStarPopup, panel == fiveStarPopup);
}

void PopupView::DisplayRatePopup(std::string_view /*location*/) {
    UIScreenManager::UIManagerExtension::Display(this);
    ShowOnly(ratePopup);
    if (rateTextView) rateTextView->text = Constants::RATE_TEXT;
    Select(rateYesButton);
}

void PopupView::DisplayFiveStarPopup(std::string_view /*location*/) {
    UIScreenManager::UIManagerExtension::Display(this);
    ShowOnly(fiveStarPopup);
    Select(fiveStarYesButton);
}

// An empty reference, as for a message without buttons, hands a null button to the event system.
void PopupView::Select(const engine::Ref<engine::Button>& button) {
    if (auto* events = engine::EventSystem::Current(scene())) events->SetSelected(button.Get());
}

// --- Screen steps ------------------------------------------------------------------------------

void PopupView::PrepareForInAnimation(DataBundle* /*hashtable*/) { Init(); }

void PopupView::PrepareForOutAnimation(DataBundle* /*hashtable*/) { Release(); }

void PopupView::Init() {
    ButtonPop::Bind(okButton.Get(), *this, [this] { OnOkButtonClicked(); });
    ButtonPop::Bind(yesButton.Get(), *this, [this] { OnYesButtonClicked(); });
    ButtonPop::Bind(noButton.Get(), *this, [this] { OnNoButtonClicked(); });
    ButtonPop::Bind(diamondStoreButton.Get(), *this, [this] { OnDiamondStoreButtonClicked(); });
    ButtonPop::Bind(diamondStoreCloseButton.Get(), *this,
                    [this] { OnDiamondStoreCloseButtonClicked(); });
    ButtonPop::Bind(unitsStoreButton.Get(), *this, [this] { OnUnitsStoreButtonClicked(); });
    ButtonPop::Bind(unitsStoreCloseButton.Get(), *this,
                    [this] { OnUnitsStoreCloseButtonClicked(); });
    ButtonPop::Bind(rateNoButton.Get(), *this, [this] { OnRateNoButtonClicked(); });
    ButtonPop::Bind(rateYesButton.Get(), *this, [this] { OnRateYesButtonClicked(); });
    ButtonPop::Bind(fiveStarNoButton.Get(), *this, [this] { OnFiveStarNoButtonClicked(); });
    ButtonPop::Bind(fiveStarYesButton.Get(), *this, [this] { OnFiveStarYesButtonClicked(); });
    // The title object is switched off at each show, which is why the title arguments of the
    // display calls have no visible effect.
    if (titleText) titleText->gameObject().SetActive(false);
}

// Undoes Init. A button added there needs its entry in this list too, or its handler stays bound
// after the popup is hidden.
void PopupView::Release() {
    for (const auto* button :
         {&okButton, &yesButton, &noButton, &diamondStoreButton, &diamondStoreCloseButton,
          &unitsStoreButton, &unitsStoreCloseButton, &rateNoButton, &rateYesButton,
          &fiveStarNoButton, &fiveStarYesButton})
        ButtonPop::Unbind(button->Get());
    // BackButtonAndroid picks its handler by these flags, so a panel left on could answer for the
    // next one shown.
    Show(diamondPopup, false);
    Show(unitsPopup, false);
    Show(generalPopup, false);
    Show(ratePopup, false);
    Show(fiveStarPopup, false);
}

// Unlike OnClose, this also switches off the three general buttons. Neither one clears the exit
// request; handlers that dismiss a question call SetDefault first.
void PopupView::HidePopup() {
    UIScreenManager::UIManagerExtension::Hide(this);
    Show(okButton, false);
    Show(yesButton, false);
    Show(noButton, false);
}

void PopupView::OnClose() { UIScreenManager::UIManagerExtension::Hide(this); }

// The flag is static and so shared by every hub and popup. Left set, it would make the next Yes
// quit the application, whatever that question was about.
void PopupView::SetDefault() { ScreenHub::exitFromGame = false; }

// Yes has no meaning of its own: it quits if the exit request is set and otherwise just closes the
// popup. Code that shows the exit question must set the flag beforehand.
void PopupView::YesButtonOnAnimationComplete() {
    if (ScreenHub::exitFromGame) {
        engine().platform().quit().Quit();
        engine::Debug::Log("Quit From Application");
    }
    // Reached on the quit path too, so the popup is also told to hide after a quit was requested.
    HidePopup();
}

void PopupView::LoadingScreen() { engine().scenes().LoadScene(0); }

// Two wipes: the first goes straight to DataManager, the second through the hub's hook, which also
// covers the values held in memory. Without a hub only the first takes place.
void PopupView::ClearGameProgress() {
    DataManager::DeleteAllData();
    if (gameManager) gameManager->DeleteAllData();
}

// --- Button handlers ---------------------------------------------------------------------------

void PopupView::OnOkButtonClicked() {
    // The pop target is null when the scene has no such button. The handler can still be called
    // then, since the back key calls handlers directly.
    ButtonPop::Run(okButton ? &okButton->gameObject() : nullptr, "Ok Button Clicked...!!!", [this] {
        engine::Debug::Log("OK Button Action");
        SetDefault();
        HidePopup();
    });
}

void PopupView::OnYesButtonClicked() {
    ButtonPop::Run(yesButton ? &yesButton->gameObject() : nullptr, "Yes Button Clicked...!!!",
                   [this] {
                       engine::Debug::Log("YES Button Action");
                       YesButtonOnAnimationComplete();
                   });
}

// For the exit question this is the refusal: the request is dropped before the popup closes, so a
// later Yes to another question does not quit.
void PopupView::OnNoButtonClicked() {
    ButtonPop::Run(noButton ? &noButton->gameObject() : nullptr, "No Button Clicked...!!!", [this] {
        engine::Debug::Log("NO Button Action");
        SetDefault();
        HidePopup();
    });
}

// Closes the offer but leaves the exit request as it is, unlike the close button below.
void PopupView::OnDiamondStoreButtonClicked() {
    ButtonPop::Run(diamondStoreButton ? &diamondStoreButton->gameObject() : nullptr,
                   "Diamonds Store Button Clicked...!!!", [this] { HidePopup(); });
}

void PopupView::OnDiamondStoreCloseButtonClicked() {
    // The close buttons of both store offers pop their parent object, while the other handlers
    // here pop the button itself.
    ButtonPop::Run(ButtonPop::ParentOf(diamondStoreCloseButton.Get()),
                   "Diamonds Store Close Button Clicked...!!!", [this] {
                       engine::Debug::Log("Diamonds Store Close Button Clicked...!!!");
                       SetDefault();
                       HidePopup();
                   });
}

// The units pair logs each other's line: the store button's click says "Close", the close
// button's does not. Logs are read by people and tools that know it that way.
void PopupView::OnUnitsStoreButtonClicked() {
    // The action is empty, so a click gives only the pop and the log line, and the offer stays
    // open.
    ButtonPop::Run(unitsStoreButton ? &unitsStoreButton->gameObject() : nullptr,
                   "Units Store Close Button Clicked...!!!", [] {});
}

void PopupView::OnUnitsStoreCloseButtonClicked() {
    ButtonPop::Run(ButtonPop::ParentOf(unitsStoreCloseButton.Get()),
                   "Units Store Button Clicked...!!!", [this] {
                       engine::Debug::Log("Units Store Button Clicked...!!!");
                       SetDefault();
                       HidePopup();
                   });
}

void PopupView::OnRateYesButtonClicked() {
    ButtonPop::Run(rateYesButton ? &rateYesButton->gameObject() : nullptr,
                   "Rate Yes Button Clicked...!!!", [this] {
                       engine::Debug::Log("Rate Yes Button Clicked...!!!");
                       // Does not hide the popup: the five-star panel replaces the rate panel in
                       // place and takes the focus with its own Yes button.
                       DisplayFiveStarPopup("");
                   });
}

void PopupView::OnRateNoButtonClicked() {
    ButtonPop::Run(rateNoButton ? &rateNoButton->gameObject() : nullptr,
                   "Rate No Button Clicked...!!!", [this] {
                       engine::Debug::Log("Rate No Button Clicked...!!!");
                       SetDefault();
                       HidePopup();
                   });
}

// Closes the popup without touching the exit request; the No handler also clears it.
void PopupView::OnFiveStarYesButtonClicked() {
    ButtonPop::Run(fiveStarYesButton ? &fiveStarYesButton->gameObject() : nullptr,
                   "Five Star Yes Button Clicked...!!!", [this] {
                       engine::Debug::Log("Five Star Yes Button Clicked...!!!");
                       HidePopup();
                   });
}

void PopupView::OnFiveStarNoButtonClicked() {
    ButtonPop::Run(fiveStarNoButton ? &fiveStarNoButton->gameObject() : nullptr,
                   "Five Star No Button Clicked...!!!", [this] {
                       engine::Debug::Log("Five Star No Button Clicked...!!!");
                       SetDefault();
                       HidePopup();
                   });
}

// --- Back key ----------------------------------------------------------------------------------

void PopupView::BackButtonAndroid() {
    // Noted before any handler runs, so the frame counts as taken even if the handler hides the
    // popup at once.
    backKeyFrame_ = time().frameCount;
    if (Shown(generalPopup)) {
        // OK is active only for a one-button message. With Yes and No showing, the key press is
        // used up but answers nothing, so the question stays.
        if (okButton && okButton->gameObject().activeSelf()) OnOkButtonClicked();
    } else if (Shown(unitsPopup)) {
        OnUnitsStoreCloseButtonClicked();
    } else if (Shown(diamondPopup)) {
        OnDiamondStoreCloseButtonClicked();
    } else if (Shown(ratePopup)) {
        OnRateNoButtonClicked();
    } else if (Shown(fiveStarPopup)) {
        OnFiveStarNoButtonClicked();
    }
}

// Gives the same answer whichever of hub and popup runs first in a frame. If the popup handles the
// key in frame 120 and is already hidden when the hub asks, the frame number still matches; in
// frame 121 only the active flag counts.
bool PopupView::WasShowingAtBackKey() const {
    return backKeyFrame_ == time().frameCount ||
           (contextGameObject && contextGameObject->activeSelf());
}
