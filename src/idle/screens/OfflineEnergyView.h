#pragma once

#include <string>

#include "engine/object/Ref.h"
#include "idle/numbers/IdleCurrency.h"
#include "screens/manager/BaseScreen.h"

namespace engine {
class Button;
class ParticleSystem;
class Text;
}  // namespace engine

class IdleHub;

// What the idle economy made while the game was closed: cells at a hundredth of the online
// rate for at most two hours, and nutrition for the whole time away. The close button (shown
// after a short wait) or the back key collects the base amount, the gem offer three times as
// much for 10 gems; the video offer is the hook for twice as much.
//
// Each offer is collected at most once: whichever collecting path finishes first takes it and
// the others find nothing left. A display with too little time away is refused (the screen
// stays hidden and the refusal is logged).
class OfflineEnergyView : public UIScreenManager::BaseScreen {
public:
    // --- Filled by the scene ----------------------------------------------------------------
    engine::Ref<engine::Text> offlineTimeTextView;
    engine::Ref<engine::Text> finalCellsUserCanGetTextView;
    engine::Ref<engine::Button> closePopupButtonView;
    engine::Ref<engine::Button> watchAdAndGetMoreCellsView;
    engine::Ref<engine::Button> spendDiamondAdAndGetMoreCellsView;
    engine::Ref<engine::Text> adButtonTextView1;
    engine::Ref<engine::Text> diamondButtonTextView1;
    engine::Ref<engine::Text> diamondCountTextView;
    // Played a second after collecting; optional.
    engine::Ref<engine::ParticleSystem> offlineParticles;
    // The hub: cells, gems, the loaded tables and the last-save time.
    engine::Ref<IdleHub> gameManager;

    // --- The offer --------------------------------------------------------------------------
    IdleCurrency finalCells;
    IdleCurrency finalCellsAfterAd;
    IdleCurrency finalCellsAfterDiamondSpent;
    // Seconds shown by CheckOfflineTIme (the time away is not stored here).
    double secs = 20;
    // The nutrition level that collecting sets.
    IdleCurrency totalNutrition;

    void PrepareForInAnimation(DataBundle* hashtable) override;
    void PrepareForOutAnimation(DataBundle* hashtable) override;
    // Shows the screen, unless its preparation was refused.
    void RunScreenInAnimation(DataBundle* hashtable, Action action) override;

    // Computes the offer from the time since the last save; false (logged, nothing changed)
    // when less than the minimum time passed.
    bool SetData();
    void TimeDisplayData(double secs);
    void ShowOffilineData(double t_seconds);
    // Grants the nutrition level and `_finalCells` cells.
    void AllocationOfflineData(IdleCurrency _finalCells);
    // What a successful rewarded video calls: collects the video amount.
    void OnVideoSuccessOffline();
    void CheckOfflineTIme();

    void OnCloseButtonClicked();
    void OnAdButtonClicked();
    void OnDiamondSpendButtonClicked();
    void ActiveCloseButton();
    void ParticleEffectOnCollection();

    // True from a successful preparation until one collecting path has taken the offer.
    bool offerPending() const { return offerPending_; }
    // Whole seconds away: rounded half to even, a negative time (the clock moved back) is 0
    // and anything beyond the 32-bit range is its largest value.
    static int WholeSecondsAway(double seconds);
    // The elapsed time as a standard time span: [-][d.]hh:mm:ss[.fffffff].
    static std::string TimeSpanText(double seconds);

    // The back key, while shown: the close button.
    void OnBackKey() override;

protected:
    void Awake() override;

private:
    // Takes the offer (false when another path already did), grants `cells` and hides.
    bool Collect(const IdleCurrency& cells);
    bool offerPending_ = false;
    bool refused_ = false;
};
