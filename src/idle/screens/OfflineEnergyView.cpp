/*
 * Turns the time since the last save into an offer of cells and nutrition, and pays it out at most
 * once. Preparation computes the amounts in SetData and keeps them in the view's fields; when
 * SetData refuses, refused_ carries that to RunScreenInAnimation, which then shows nothing. The
 * button handlers and the video callback meet in Collect, where offerPending_ lets the first one
 * through to credit the hub, move the last-save time and hide the screen.
 */
#include "idle/screens/OfflineEnergyView.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/data/Constants.h"
#include "core/data/DurationText.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "idle/economy/NutritionValidation.h"
#include "idle/screens/IdleHub.h"
#include "screens/ButtonPop.h"
#include "screens/manager/UIManagerExtension.h"

namespace {

// A multiplier as the offer buttons write it: 2 reads "2", 2.5 reads "2.5".
std::string PlainNumber(float value) {
    // %g drops trailing zeros and keeps six significant digits, so the result always fits the
    // buffer.
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// A label the scene left unfilled is skipped, so callers need no check of their own.
void SetText(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

}  // namespace

// Invoke and IsInvoking find these actions by name, so the strings here must match the ones used
// further down.
void OfflineEnergyView::Awake() {
    RegisterMethod("ActiveCloseButton", [this] { ActiveCloseButton(); });
    RegisterMethod("PlaySound", [this] {
        if (offlineParticles) offlineParticles->Play();
    });
}

// --- Showing ---------------------------------------------------------------------------------

void OfflineEnergyView::PrepareForInAnimation(DataBundle* hashtable) {
    BaseScreen::PrepareForInAnimation(hashtable);
    // Runs before any button is bound: a refused preparation leaves the buttons alone and starts
    // no timer.
    refused_ = !SetData();
    if (refused_) return;
    ButtonPop::Bind(closePopupButtonView.Get(), *this, [this] { OnCloseButtonClicked(); });
    // Hidden until the delayed ActiveCloseButton call. The IsInvoking test keeps a repeated
    // preparation from queuing a second call.
    if (closePopupButtonView) closePopupButtonView->gameObject().SetActive(false);
    if (!IsInvoking("ActiveCloseButton"))
        Invoke("ActiveCloseButton", Constants::NO_THANK_WAIT_TIME);
    ButtonPop::Bind(watchAdAndGetMoreCellsView.Get(), *this, [this] { OnAdButtonClicked(); });
    ButtonPop::Bind(spendDiamondAdAndGetMoreCellsView.Get(), *this,
                    [this] { OnDiamondSpendButtonClicked(); });
}

void OfflineEnergyView::RunScreenInAnimation(DataBundle* hashtable, Action action) {
    // A refused preparation ends the whole display request: the screen stays as it was.
    if (refused_) {
        // Cleared here so that one refusal blocks one display only. The passed action is dropped
        // without being run.
        refused_ = false;
        return;
    }
    BaseScreen::RunScreenInAnimation(hashtable, std::move(action));
}

void OfflineEnergyView::PrepareForOutAnimation(DataBundle* hashtable) {
    BaseScreen::PrepareForOutAnimation(hashtable);
    ButtonPop::Unbind(closePopupButtonView.Get());
    ButtonPop::Unbind(watchAdAndGetMoreCellsView.Get());
    ButtonPop::Unbind(spendDiamondAdAndGetMoreCellsView.Get());
}

// --- The offer -------------------------------------------------------------------------------

bool OfflineEnergyView::SetData() {
    // Must come before ShowOffilineData, which reads the hub's cellPerSecond that this call
    // refreshes.
    if (gameManager) gameManager->CalCulateCellGenerationPerSecond();
    // Without a hub both times are the current one, so the time away comes out near zero.
    const LocalDateTime saved =
        gameManager ? gameManager->GetGameOfflineTime() : WallClock::LocalNow();
    const double away = std::chrono::duration<double>(WallClock::LocalNow() - saved).count();
    // Exactly the minimum is accepted. The negated >= would also refuse a NaN, which a plain <
    // would let through.
    if (!(away >= Constants::MIN_TIME_REQUIRED_FOR_OFFLINE_IN_SECOND)) {
        engine::Debug::LogError(
            "Wrong Time Time should be grater then the min offline time, current time is " +
            TimeSpanText(away) + " and Min tims is " +
            PlainNumber(Constants::MIN_TIME_REQUIRED_FOR_OFFLINE_IN_SECOND));
        return false;
    }
    TimeDisplayData(away);
    ShowOffilineData(away);
    // Set last, once every amount is computed, because from here on Collect will pay them.
    offerPending_ = true;
    return true;
}

void OfflineEnergyView::TimeDisplayData(double seconds) {
    SetText(offlineTimeTextView, DurationText::TwoUnits(seconds));
}

void OfflineEnergyView::ShowOffilineData(double t_seconds) {
    const int n = WholeSecondsAway(t_seconds);
    // The table as loaded at start-up and upgraded since; reading storage again would drop
    // the upgrades bought in this run.
    const NutritionValidation* nutrition =
        gameManager ? gameManager->nutritionValidation() : nullptr;
    // The whole time away counts, without the cap used for cells. The sum already includes the
    // current level: 600 seconds at 2 on top of 50 gives 1250.
    if (nutrition != nullptr)
        totalNutrition = n * nutrition->offlineNutrition + nutrition->currentNutrition;
    const IdleCurrency perSecond = gameManager && gameManager->cellPerSecond()
                                       ? *gameManager->cellPerSecond()
                                       : IdleCurrency();
    // At a hundredth of the rate and a two-hour cap, 500 cells per second and three hours away
    // give 5 * 7200 = 36000.
    finalCells = (perSecond * Constants::MULTIPLIER_FOR_OFFLINE_CELLS) *
                 std::min(Constants::MAX_TIME_REQUIRED_FOR_OFFLINE_IN_SECOND, n);
    SetText(finalCellsUserCanGetTextView, finalCells.ToShortStringRound(true));
    finalCellsAfterAd = finalCells * Constants::GET_MORE_OFFLINE_CELLS_AFTER_WATCHING_AD;
    SetText(adButtonTextView1,
            "Get " + PlainNumber(Constants::GET_MORE_OFFLINE_CELLS_AFTER_WATCHING_AD) + "x");
    SetText(diamondCountTextView, std::to_string(Constants::SPEND_DIAMOND_FOR_OFFLINE_SCREEN));
    SetText(diamondButtonTextView1,
            "Get " + PlainNumber(Constants::GET_MORE_OFFLINE_CELLS_AFTER_SPEND_DIAMONDS) + "x");
    // This is the full payout, not an extra on top of finalCells: at three times, 36000 becomes
    // 108000.
    finalCellsAfterDiamondSpent =
        finalCells * Constants::GET_MORE_OFFLINE_CELLS_AFTER_SPEND_DIAMONDS;
}

// Nutrition is assigned because totalNutrition already holds the old level; cells are added to
// whatever the wallet holds now.
void OfflineEnergyView::AllocationOfflineData(IdleCurrency _finalCells) {
    if (!gameManager) return;
    if (NutritionValidation* nutrition = gameManager->nutritionValidation())
        nutrition->currentNutrition = totalNutrition;
    if (IdleCurrency* cells = gameManager->totalUserCells()) *cells = *cells + _finalCells;
}

void OfflineEnergyView::CheckOfflineTIme() { TimeDisplayData(secs); }

bool OfflineEnergyView::Collect(const IdleCurrency& cells) {
    if (!offerPending_) return false;
    // Cleared before anything is granted, so a second call during the payout finds nothing to
    // take.
    offerPending_ = false;
    AllocationOfflineData(cells);
    // The time away is paid out up to now: a later offer in this run starts from here.
    if (gameManager) gameManager->SetGameOfflineTime();
    ParticleEffectOnCollection();
    UIScreenManager::UIManagerExtension::Hide(this);
    return true;
}

void OfflineEnergyView::OnVideoSuccessOffline() { Collect(finalCellsAfterAd); }

// --- Buttons ---------------------------------------------------------------------------------

void OfflineEnergyView::OnCloseButtonClicked() {
    ButtonPop::Run(closePopupButtonView ? &closePopupButtonView->gameObject() : nullptr, "",
                   [this] { Collect(finalCells); });
}

void OfflineEnergyView::OnAdButtonClicked() {
    ButtonPop::Run(ButtonPop::ParentOf(watchAdAndGetMoreCellsView.Get()), "",
                   [] { engine::Debug::LogError("Ad Button Clicked"); });
}

void OfflineEnergyView::OnDiamondSpendButtonClicked() {
    ButtonPop::Run(ButtonPop::ParentOf(spendDiamondAdAndGetMoreCellsView.Get()), "", [this] {
        // Another path may have taken the offer while this pop ran: then nothing is spent.
        if (!offerPending_) return;
        GameData* record = gameManager ? gameManager->gameData() : nullptr;
        const int price = Constants::SPEND_DIAMOND_FOR_OFFLINE_SCREEN;
        // A missing record counts as 0 gems, so the shortfall branch returns before record is
        // dereferenced. This relies on the price staying above zero.
        const int gems = record != nullptr ? record->userGems : 0;
        if (gems < price) {
            engine::Debug::Log("Difference Gems: " + std::to_string(price - gems));
            engine::Debug::LogError("HERE 1");
            return;
        }
        // The pending check above ran in this same callback, so Collect still finds the offer once
        // the gems are gone.
        record->userGems -= price;
        Collect(finalCellsAfterDiamondSpent);
    });
}

void OfflineEnergyView::ActiveCloseButton() {
    if (!closePopupButtonView) return;
    engine::GameObject& button = closePopupButtonView->gameObject();
    button.SetActive(true);
    // Starts from nothing so the tween can grow the button to full size over half a second.
    button.transform().SetLocalScale(engine::Vector3::zero());
    engine::Tween::Scale(button.transform(), engine::Vector3::one(), 0.5f)
        .SetEase(engine::Ease::InOutBack);
}

// The name "PlaySound" is registered in Awake and starts the particle system, one second from now.
void OfflineEnergyView::ParticleEffectOnCollection() { Invoke("PlaySound", 1); }

void OfflineEnergyView::OnBackKey() { OnCloseButtonClicked(); }

// --- Time ------------------------------------------------------------------------------------

int OfflineEnergyView::WholeSecondsAway(double seconds) {
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    // NaN and out-of-range values are handled before the cast, since converting them to int is
    // undefined behaviour.
    if (std::isnan(seconds) || seconds <= 0) return 0;
    if (seconds >= kMax) return std::numeric_limits<std::int32_t>::max();
    // So 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(seconds));  // the default mode: halves to even
}

std::string OfflineEnergyView::TimeSpanText(double seconds) {
    if (!std::isfinite(seconds)) return "00:00:00";
    const bool negative = seconds < 0;
    // Ticks of 100 ns, as a standard time span counts them.
    const long long ticks = std::llround(std::min(std::fabs(seconds), 9e11) * 1e7);
    const long long whole = ticks / 10000000;
    const long long fraction = ticks % 10000000;
    std::string text = negative ? "-" : "";
    char part[48];
    // Days appear only from 24 hours up, and the hours below wrap at 24: 93784.5 seconds reads
    // "1.02:03:04.5000000".
    if (whole >= 86400) {
        std::snprintf(part, sizeof part, "%lld.", whole / 86400);
        text += part;
    }
    std::snprintf(part, sizeof part, "%02lld:%02lld:%02lld", whole / 3600 % 24, whole / 60 % 60,
                  whole % 60);
    text += part;
    if (fraction != 0) {
        // Padded to seven digits because leading zeros carry value: 500000 ticks are 0.05 seconds
        // and read ".0500000".
        std::snprintf(part, sizeof part, ".%07lld", fraction);
        text += part;
    }
    return text;
}
