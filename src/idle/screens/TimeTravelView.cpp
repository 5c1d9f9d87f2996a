/*
 * Runs the time-travel shop from opening to the hand-over to its result view. Open makes the shop
 * and InitScreen binds its buttons and writes the offer texts; a paid offer or the free use then
 * leads to TimeTravel, which adds the cells to the hub's total, closes the shop and builds the
 * result. The closing_ flag, set by ReleaseResources, turns later taps away. The free use hangs on
 * a stored date that ReadFreeTime parses and the free button's handler moves forward. Both
 * handlers save only after TimeTravel, so that one save carries the whole exchange.
 */
#include "idle/screens/TimeTravelView.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/data/Constants.h"
#include "core/data/DataManager.h"
#include "core/data/DateText.h"
#include "core/data/DurationText.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "idle/numbers/CurrencyConvertor.h"
#include "idle/numbers/Decimal.h"
#include "idle/screens/IdleHub.h"
#include "idle/screens/TimeTravelStoreUI.h"
#include "idle/screens/TimeTraveledView.h"
#include "managers/sound/SoundController.h"
#include "screens/ButtonPop.h"

namespace {

// An empty reference is skipped, so a label missing from the scene does not stop the rest of the
// screen from being filled.
void SetText(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

// Switches the whole game object; InitScreen reads this same state back through activeSelf to
// choose between the two free buttons.
void Show(const engine::Ref<engine::Button>& button, bool on) {
    if (button) button->gameObject().SetActive(on);
}

// "+" and an amount of seconds, then " SECS".
std::string Secs(std::string_view amount) {
    std::string text = "+";
    text += amount;
    text += Constants::SECONDS_TEXT;
    return text;
}

// Paid spans go through the currency formatter, whereas the free label is written with a plain
// std::to_string.
std::string Span(int seconds) {
    return Secs(MyCurrency::CurrencyConvertor::FormatNumberCurrency(
        MyCurrency::Decimal(std::int64_t{seconds})));
}

// Converted once, so the label and the travel granted use the same whole number of seconds; a
// fraction in the constant would be dropped.
constexpr int kFreeSeconds = static_cast<int>(Constants::TIME_TRAVEL_VALUE_FOR_FREE);

}  // namespace

// A template without a TimeTravelView also yields nullptr, and the object just made from it is
// destroyed again.
TimeTravelView* TimeTravelView::Open(IdleHub& hub) {
    // ReleaseResources normally empties this reference; the closing() test covers a shop that is
    // still referenced but on its way out, which must not be handed back.
    if (hub.timeTravelScript && !hub.timeTravelScript->closing()) return hub.timeTravelScript.Get();
    if (!hub.timeTravelTemplate.valid()) {
        engine::Debug::LogError("Time travel: the hub has no shop template");
        return nullptr;
    }
    // Closing a shop switches the parent off, so each new one has to switch it on again.
    if (hub.timeTravelParent) hub.timeTravelParent->SetActive(true);
    engine::GameObject& shop = hub.scene().Instantiate(
        hub.timeTravelTemplate,
        hub.timeTravelParent ? &hub.timeTravelParent->transform() : nullptr);
    auto* view = shop.GetComponent<TimeTravelView>();
    if (view == nullptr) {
        engine::Debug::LogError("Time travel: the shop template has no TimeTravelView");
        hub.scene().Destroy(shop);
        return nullptr;
    }
    // Must be set before InitTimeTravel, because InitScreen reads the earning rate through it.
    view->gameManager = engine::Ref<IdleHub>(hub);
    hub.timeTravelScript = engine::Ref<TimeTravelView>(*view);
    view->InitTimeTravel();
    return view;
}

void TimeTravelView::Awake() {
    // TimeTravel schedules this method by name, so the text here and the one given to Invoke must
    // match.
    RegisterMethod("SetScreen", [this] { SetScreen(); });
}

void TimeTravelView::Start() { isAvailable = false; }

// --- Preparing and closing -------------------------------------------------------------------

void TimeTravelView::InitTimeTravel() { InitScreen(); }

// Tolerates gaps in the scene: without a store UI the offers are left out, and without a hub the
// yields are computed from a default IdleCurrency.
void TimeTravelView::InitScreen() {
    // The button handlers return early while this is set, so it has to be cleared for the shop to
    // respond.
    closing_ = false;
    gameObject().SetActive(true);
    ButtonInfo* large = timeTravelStoreUI ? &timeTravelStoreUI->largeButton : nullptr;
    ButtonPop::Bind(closedButtonView.Get(), *this, [this] { ClosedPopup(); });
    if (large != nullptr)
        ButtonPop::Bind(large->button.Get(), *this,
                        [this] { OnVidoeFreeTimeTravelButtonClicked(); });
    ButtonPop::Bind(freeButtonView.Get(), *this,
                    [this] { OnTutorialFreeTimeTravelButtonClicked(); });

    const std::string freeText = Secs(std::to_string(kFreeSeconds));
    if (large != nullptr) SetText(large->priceText, freeText);
    SetText(freeButtonpriceText, freeText);

    if (timeTravelStoreUI) {
        auto& offers = timeTravelStoreUI->buttonInfos;
        // Stops at the shorter of the two lists: with four scene entries and three spans, indexes
        // 0 to 2 are filled and the fourth entry is left alone. Prices are read with the same
        // index, so that table must be at least as long as the spans.
        for (std::size_t i = 0; i < offers.size() && i < Constants::TIME_TRAVEL_VALUE.size(); ++i) {
            ButtonInfo& offer = offers[i];
            // Captured by value, so each handler keeps its own offer number after the loop has
            // moved on.
            const int index = static_cast<int>(i);
            ButtonPop::Bind(offer.button.Get(), *this,
                            [this, index] { OnTimeTravelButtonClicked(index); });
            SetText(offer.priceText, std::to_string(Constants::TIME_TRAVEL_DIAMOND_PRICE[i]));
            SetText(offer.Text, Span(Constants::TIME_TRAVEL_VALUE[i]));
            // The rate is recomputed before it is read. TimeTravel does this again at the
            // purchase, so the cells granted can differ from this preview if the earnings have
            // changed in between.
            if (gameManager) gameManager->CalCulateCellGenerationPerSecond();
            const IdleCurrency* perSecond = gameManager ? gameManager->cellPerSecond() : nullptr;
            IdleCurrency units = (perSecond != nullptr ? *perSecond : IdleCurrency()) *
                                 Constants::TIME_TRAVEL_VALUE[i];
            SetText(offer.unitsInfoText, units.ToShortString("#.##"));
        }
    }
    // Has to come before the large button is set, since that one shows only while the free button
    // is hidden. If the scene has no free button, the large one shows.
    CheckFreePowerAvailable();
    if (large != nullptr)
        Show(large->button, !(freeButtonView && freeButtonView->gameObject().activeSelf()));
}

void TimeTravelView::ReleaseTimeTravel() { ReleaseResources(); }

// Reached from the close button, the back key and TimeTravel. The flag is tested and set first, so
// a second call does nothing and the object is scheduled for destruction once.
void TimeTravelView::ReleaseResources() {
    if (closing_) return;
    closing_ = true;
    gameObject().SetActive(false);
    ButtonPop::Unbind(closedButtonView.Get());
    if (timeTravelStoreUI) ButtonPop::Unbind(timeTravelStoreUI->largeButton.button.Get());
    ButtonPop::Unbind(freeButtonView.Get());
    if (gameManager) {
        if (gameManager->timeTravelParent) gameManager->timeTravelParent->SetActive(false);
        // Another shop may have registered with the hub by now; the comparison keeps its reference
        // from being wiped.
        if (gameManager->timeTravelScript.Get() == this) gameManager->timeTravelScript = {};
    }
    // The delay must stay longer than the 2 seconds after which TimeTravel has SetScreen called on
    // this component. Destroyed earlier, the shop could no longer switch the result view from its
    // loading popup to the result.
    scene().Destroy(gameObject(), 2.5f);
}

void TimeTravelView::ClosedPopup() {
    // Once a travel has started the shop is already released, so a late tap or back key ends here.
    if (closing_) return;
    ButtonPop::Run(closedButtonView ? &closedButtonView->gameObject() : nullptr, "",
                   [this] { ReleaseResources(); });
}

// --- The free use ----------------------------------------------------------------------------

UtcDateTime TimeTravelView::ReadFreeTime() {
    const std::string stored = DataManager::GetString(Constants::FREE_TIMETRAVEL_TIME, "");
    if (const auto parsed = DateText::ParseUniversal(stored)) return *parsed;
    // Start-up writes a readable date (a wipe of all data removes it); any other text came
    // from outside. The free use counts as available, and the date is written again so that
    // this is reported once.
    const UtcDateTime past = WallClock::UtcNow() - std::chrono::days(1);
    // Empty text means that nothing is stored and is not reported; the past date is written in
    // both cases.
    if (!stored.empty())
        engine::Debug::LogError("Unreadable " + Constants::FREE_TIMETRAVEL_TIME + " \"" + stored +
                                "\": the free time travel is available");
    DataManager::SetString(Constants::FREE_TIMETRAVEL_TIME, DateText::FormatUniversal(past));
    return past;
}

// The comparison is strict, so the button is still hidden at the exact stored moment. An
// unreadable date comes back as yesterday and therefore shows it.
void TimeTravelView::CheckFreePowerAvailable() {
    Show(freeButtonView, WallClock::UtcNow() > ReadFreeTime());
}

void TimeTravelView::OnVidoeFreeTimeTravelButtonClicked() {
    if (closing_ || !timeTravelStoreUI) return;
    engine::Button* large = timeTravelStoreUI->largeButton.button.Get();
    ButtonPop::Run(large != nullptr ? &large->gameObject() : nullptr, "", [] {});
}

void TimeTravelView::OnTutorialFreeTimeTravelButtonClicked() {
    if (closing_) return;
    ButtonPop::Run(freeButtonView ? &freeButtonView->gameObject() : nullptr, "", [this] {
        // Tested again inside the action, in case the shop closed after the tap was accepted.
        if (closing_) return;
        // This closes the shop, but the object lives on for 2.5 s, so the steps below can still
        // use its members.
        TimeTravel(kFreeSeconds);
        Show(freeButtonView, false);
        if (timeTravelStoreUI) Show(timeTravelStoreUI->largeButton.button, true);
        // The wait counts from the moment of use, not from the previous date, so unclaimed uses do
        // not add up. With a wait of 84,600 s, a use at 10:00 sets the date to 09:30 the next day.
        const auto wait = std::chrono::duration_cast<UtcDateTime::duration>(
            std::chrono::duration<double>(Constants::FREE_POWER_TIME_DURATION_SECONDS));
        DataManager::SetString(Constants::FREE_TIMETRAVEL_TIME,
                               DateText::FormatUniversal(WallClock::UtcNow() + wait));
        isAvailable = false;
        // The cells, and the date that ends the free use, reach storage together.
        if (gameManager) gameManager->SaveData();
    });
}

// --- Paid offers and the travel --------------------------------------------------------------

void TimeTravelView::OnTimeTravelButtonClicked(int i) {
    // The index is checked against the spans before it reaches either table.
    if (closing_ || i < 0 || i >= static_cast<int>(Constants::TIME_TRAVEL_VALUE.size())) return;
    SoundController::PlaySound(SoundController::ButtonClick);
    GameData* record = gameManager ? gameManager->gameData() : nullptr;
    const int price = Constants::TIME_TRAVEL_DIAMOND_PRICE[i];
    // Without a record the player counts as having 0 gems. Any price above 0 then ends in the
    // return below, and the later use of record without a null test relies on that.
    const int gems = record != nullptr ? record->userGems : 0;
    // An exact balance is enough: 50 gems cover a price of 50 and leave 0. With 30 gems the log
    // shows a difference of 20 and nothing is charged.
    if (gems < price) {
        engine::Debug::Log("Difference Gems: " + std::to_string(price - gems));
        return;
    }
    // TimeTravel returns early on a closing shop; the test at the top has ruled that out, so gems
    // are not taken for a travel that is skipped.
    record->userGems -= price;
    TimeTravel(Constants::TIME_TRAVEL_VALUE[i]);
    // The gems paid and the cells bought reach storage together.
    if (gameManager) gameManager->SaveData();
}

// Does not save; the handlers that call it do so once it returns.
void TimeTravelView::TimeTravel(int timeTravelSeconds) {
    if (closing_) return;
    if (gameManager) gameManager->CalCulateCellGenerationPerSecond();
    const IdleCurrency* perSecond = gameManager ? gameManager->cellPerSecond() : nullptr;
    // Rate times span: 12 cells per second over 3600 seconds give 43,200 cells.
    IdleCurrency cells = (perSecond != nullptr ? *perSecond : IdleCurrency()) * timeTravelSeconds;
    // Granted now, with what paid for it; the result view only shows it.
    if (IdleCurrency* total = gameManager ? gameManager->totalUserCells() : nullptr)
        *total = *total + cells;
    // Comes after the grant and sets closing_, so a further tap cannot grant again. It empties the
    // hub's reference to this shop but leaves gameManager set, which the steps below and SetScreen
    // need.
    ReleaseResources();

    // The cells are already in the total, so a hub without a result template loses only the
    // display.
    if (!gameManager || !gameManager->timeTravelledTemplate.valid()) return;
    IdleHub& hub = *gameManager;
    if (hub.timeTravelledParent) hub.timeTravelledParent->SetActive(true);
    engine::GameObject& made = scene().Instantiate(
        hub.timeTravelledTemplate,
        hub.timeTravelledParent ? &hub.timeTravelledParent->transform() : nullptr);
    auto* result = made.GetComponent<TimeTraveledView>();
    if (result == nullptr) {
        engine::Debug::LogError("Time travel: the result template has no TimeTraveledView");
        scene().Destroy(made);
        return;
    }
    result->gameManager = gameManager;
    // SetScreen finds the result through this reference, and the result's own Release empties it.
    hub.timeTravelledScript = engine::Ref<TimeTraveledView>(*result);
    result->Init();
    if (result->timeTravelLoadingPopup) result->timeTravelLoadingPopup->SetActive(true);
    if (result->timeTravelPopup) result->timeTravelPopup->SetActive(false);
    if (engine::Image* fill = result->timeTravelEffectImage.Get()) {
        fill->SetFillAmount(1);
        // The result can be confirmed and destroyed while the tween runs, so the callback holds a
        // Ref and tests it at each step.
        const engine::Ref<engine::Image> image(*fill);
        // The fill runs from 1 to 0 in 1.98 s and so ends just before SetScreen swaps the popups
        // at 2 s.
        engine::Tween::Value(scene(), 1.0f, 0.0f, 1.98f, [image](float v) {
            if (image) image->SetFillAmount(v);
        }).SetOwner(*fill);
    }
    SetText(result->cellText, cells.ToShortString("#.##"));
    SetText(result->timeTravelTimeText, DurationText::TwoUnits(timeTravelSeconds));
    const engine::Ref<TimeTraveledView> view(*result);
    result->onPopupClosed = [view] {
        if (!view) return;
        // Clearing the field makes the action run once. It also destroys the function stored
        // there, so the caller has to run a copy, as OkButtonClicked does.
        view->onPopupClosed = nullptr;
        view->Release();
    };
    // Runs on the closed shop, within the 2.5 s it has left.
    Invoke("SetScreen", 2);
}

void TimeTravelView::SetScreen() {
    // The result may have been confirmed (and released) during the loading.
    TimeTraveledView* result = gameManager ? gameManager->timeTravelledScript.Get() : nullptr;
    if (result == nullptr || result->released()) return;
    if (result->timeTravelLoadingPopup) result->timeTravelLoadingPopup->SetActive(false);
    if (result->timeTravelPopup) result->timeTravelPopup->SetActive(true);
}

// --- Per frame -------------------------------------------------------------------------------

void TimeTravelView::OnBackKey() { ClosedPopup(); }

void TimeTravelView::Update() {
    BaseScreen::Update();
    // Polling stops once the use is known to be available. An empty entry is skipped too, because
    // ReadFreeTime would write a date in its place.
    if (isAvailable || DataManager::GetString(Constants::FREE_TIMETRAVEL_TIME, "").empty()) return;
    lastTime = ReadFreeTime();
    currentTime = WallClock::UtcNow();
    if (currentTime > lastTime) {
        engine::Debug::LogError("Available Free Power");
        // Raising the flag also keeps the log line above from repeating every frame.
        isAvailable = true;
    }
}
