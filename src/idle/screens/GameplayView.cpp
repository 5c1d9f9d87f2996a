/*
 * Runs the main play screen: it fills the labels from the hub's tables, pays out cells over time
 * and turns button presses into grows, purchases and popups. Shared state is reached through
 * Hub(), whose pointers lead to the cell total, the tables and the saved game data, so a write
 * through them changes the game and not a copy held here. InitGamePlay must run first, because it
 * sets the prepared_ flag that purchases and the per-frame total wait for. Most button work runs
 * in a callback handed to a click effect, so those callbacks look up the screen and the hub again
 * before acting.
 */
#include "idle/screens/GameplayView.h"

#include <algorithm>

#include "core/data/Constants.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "idle/economy/CellValidation.h"
#include "idle/economy/NutritionValidation.h"
#include "idle/effects/UIEffects.h"
#include "managers/haptics/HapticTouchManager.h"
#include "managers/sound/SoundController.h"
#include "screens/ButtonPop.h"
#include "screens/PopupView.h"
#include "screens/SettingView.h"
#include "screens/manager/EffectsUtil.h"
#include "screens/manager/UIManager.h"
#include "screens/manager/UIManagerExtension.h"
#include "toolkit/BaseBehaviour.h"

using engine::GameObject;
using engine::Tween;
using engine::Vector2;
using UIScreenManager::UIManager;

namespace {

// The same name registers the method in Awake, tests whether the rotation is running and starts
// it. All three uses must agree, or the repeat would not find its method.
constexpr const char* kFactsCall = "DisplayNextFacts";

// An unset label is skipped, so callers can write to each label without testing it and a scene may
// leave some of them out.
void Show(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

void SetFill(const engine::Ref<engine::Image>& image, float fill) {
    if (image) image->SetFillAmount(fill);
}

void ShowObject(const engine::Ref<engine::Text>& label, bool on) {
    if (label) label->gameObject().SetActive(on);
}

// Switches the object that holds the label, so whatever else sits under that parent appears or
// disappears with it. A label without a parent is left as it is.
void ShowParentOf(const engine::Ref<engine::Text>& label, bool on) {
    if (!label) return;
    if (engine::Transform* parent = label->transform().parent()) parent->gameObject().SetActive(on);
}

// Scale to `to` times the unit size and back, `passes` passes of 0.25 s.
void Pulse(const engine::Ref<engine::Text>& label, float to, int passes) {
    // Resetting to unit size first keeps a pulse that starts during another from growing out of a
    // half-scaled label. The count of passes has to be even for the label to end at its normal
    // size: 2 passes go out and back in 0.5 s, 4 passes swell twice in 1 s, and an odd count would
    // end enlarged.
    if (!label) return;
    label->transform().SetLocalScale(engine::Vector3::one());
    Tween::Scale(label->transform(), {to, to, 1}, 0.25f)
        .SetLoops(passes, engine::LoopType::PingPong)
        .SetEase(engine::Ease::InOutQuad);
}

std::string Rounded(IdleCurrency value) { return value.ToShortStringRound(true); }

// "+" then the text then the unit, built in place.
std::string Plus(const std::string& text, std::string_view unit = {}) {
    std::string out = "+";
    out += text;
    out += unit;
    return out;
}

// Picks the object that the click effect animates: the button's first child when it has one,
// otherwise the button's own object. A null button gives null.
GameObject* FirstChildOf(engine::Button* button) {
    if (button == nullptr) return nullptr;
    if (button->transform().childCount() == 0) return &button->gameObject();
    return &button->transform().GetChild(0).gameObject();
}

}  // namespace

void GameplayView::Awake() {
    RegisterMethod(kFactsCall, [this] { DisplayNextFacts(); });
}

// Returns a small set of pointers by value, and an empty set when there is no manager. Callers
// therefore test the pointers they need and not the manager.
IdleHub::State GameplayView::Hub() const {
    return gameManager ? gameManager->state() : IdleHub::State{};
}

// Gives null until InitGamePlay has found both tables, even if this one already exists. Code
// inside the screen that must work during preparation reads Hub() directly instead.
CellValidation* GameplayView::cellValidation() const {
    return prepared_ ? Hub().cellValidation : nullptr;
}

NutritionValidation* GameplayView::nutritionValidation() const {
    return prepared_ ? Hub().nutritionValidation : nullptr;
}

UIEffects* GameplayView::Effects() const {
    return gameManager ? gameManager->uiEffects.Get() : nullptr;
}

// --- Screen life-cycle ---------------------------------------------------------------------------

void GameplayView::PrepareForInAnimation(DataBundle* hashtable) {
    BaseScreen::PrepareForInAnimation(hashtable);
    GameInit();
    ButtonInit();
}

void GameplayView::PrepareForOutAnimation(DataBundle* hashtable) {
    BaseScreen::PrepareForOutAnimation(hashtable);
}

// Does the same preparation as PrepareForInAnimation without the base-class step, so both ways in
// must tolerate being run again on a screen that is already set up.
void GameplayView::Init() {
    GameInit();
    ButtonInit();
}

void GameplayView::GameInit() { InitGamePlay(); }

void GameplayView::ButtonInit() {
    // Takes the handler as a member pointer, so each button needs one line and the call goes
    // through this screen when the press arrives.
    const auto bind = [this](const Ref<engine::Button>& button, void (GameplayView::*handler)()) {
        ButtonPop::Bind(button.Get(), *this, [this, handler] { (this->*handler)(); });
    };
    bind(growButton, &GameplayView::OnGrowButtonClicked);
    bind(maxLimitButton, &GameplayView::OnMaxLimitButtonClicked);
    bind(fastRefillButton, &GameplayView::OnFastRefillButtonClicked);
    bind(offlineRefillButton, &GameplayView::OnOfflineRefillButtonClicked);
    bind(cellUpgradeButton, &GameplayView::OnCellUpgradeButtonClicked);
    bind(cellGenerationButton, &GameplayView::OnCellGenerationButtonClicked);
    bind(settingButton, &GameplayView::OnSettingButtonClicked);
    bind(timeTravelButton, &GameplayView::OnTimeTravelButtonClicked);
    bind(storeButton, &GameplayView::OnStoreButtonClicked);
    bind(gemsButton, &GameplayView::OnGemsButtonClicked);
    bind(evolutionButton, &GameplayView::OnEvolutionButtonClicked);
    bind(missionButton, &GameplayView::OnMissionButtonClicked);
}

// One live loop is enough to count as running. The two loops are added together on the same
// object, and a reference whose loop is gone converts to false.
bool GameplayView::LoopsRunning() const {
    return std::any_of(loopBehavioursList.begin(), loopBehavioursList.end(),
                       [](const Ref<BaseBehaviour>& loop) { return static_cast<bool>(loop); });
}

void GameplayView::InitGamePlay() {
    const IdleHub::State hub = Hub();
    // The tables were loaded once at start-up; loading them again here would throw away the
    // grows and upgrades made since, while the cells spent on them stay spent.
    prepared_ = hub.cellValidation != nullptr && hub.nutritionValidation != nullptr;
    // The label fills below test each table separately, so with one table present its labels are
    // still written. prepared_ stays false in that case, which keeps purchases and the running
    // total off.
    if (CellValidation* cells = hub.cellValidation) {
        Show(clickCounterText, std::to_string(cells->cellLevelNumber));
        Show(growAmountText, Rounded(cells->cellCost));
    }
    SetFill(grow_NutritionProgressImage, 0);
    CellEarningDisplayOnGrow();
    MaxLimitTextDisplay();
    FastRefillTextDisplay();
    OfflineRefillTextDisplay();
    CellUpgradeTextDisplay();

    // One pair of loops and one fact rotation for the screen's whole life: showing it again
    // must not pay the earning twice a second or rotate the facts twice as often.
    if (!LoopsRunning()) {
        // Drops references to loops that no longer exist, so the list holds just the pair added
        // below.
        loopBehavioursList.clear();
        // The rate is the gap between steps in seconds: 1 gives one step a second and 0.1 gives
        // ten. The step is a member pointer called through a checked reference, so a loop that
        // outlives the screen does nothing.
        const auto add = [this](float rate, void (GameplayView::*step)()) {
            auto& loop = gameObject().AddComponent<BaseBehaviour>();
            loop.repeatRate = rate;
            const Ref<GameplayView> self(*this);
            loop.loopEvent.push_back([self, step] {
                if (self) (self.Get()->*step)();
            });
            loopBehavioursList.emplace_back(loop);
        };
        add(1, &GameplayView::LoopPerSecond);
        add(0.1f, &GameplayView::Loop10PerSecond);
    }
    // The rotation is guarded apart from the loops because it is started by name. The label is
    // cleared just when a rotation starts, so showing the screen again leaves the current fact
    // standing.
    if (!IsInvoking(kFactsCall)) {
        if (factsTextView) {
            ShowParentOf(factsTextView, true);
            factsTextView->text.clear();
        }
        InvokeRepeating(kFactsCall, 0, static_cast<float>(Constants::FACT_REPEATATION_TIME));
    }
}

// --- Loops ---------------------------------------------------------------------------------------

void GameplayView::LoopPerSecond() {
    // The rate is recalculated before it is read, so this second's payment and label use the
    // current value.
    if (gameManager) gameManager->CalCulateCellGenerationPerSecond();
    const IdleHub::State hub = Hub();
    if (hub.cellPerSecond != nullptr && hub.cellPerSecondInText != nullptr) {
        *hub.cellPerSecondInText = Rounded(*hub.cellPerSecond);
        Show(totalUserCellsPerSecondsText, *hub.cellPerSecondInText + "/sec");
        // Adds one second's worth per step: with 100 cells and a rate of 5 the total becomes 105.
        // This matches the loop's rate of 1, so changing that rate without scaling the sum would
        // change the income.
        if (hub.totalUserCells != nullptr)
            *hub.totalUserCells = *hub.totalUserCells + *hub.cellPerSecond;
    }
    NutritionBarRefill();
}

void GameplayView::Loop10PerSecond() { GrowButtonActive(); }

// Puts the grow button back in its ready look once no progress animation is under way. It returns
// early while isUpdateGrow is false or the progress image is still enabled, otherwise the
// ten-a-second loop would hide the bar during its fill. It passes false for isButton, so
// dummyImage is not touched.
void GameplayView::GrowButtonActive() {
    if (!isUpdateGrow) return;
    if (grow_progressImage && grow_progressImage->enabled()) return;
    if (grow_NutritionProgressImage) grow_NutritionProgressImage->gameObject().SetActive(false);
    SetFill(grow_NutritionProgressImage, 0);
    CellEnableDisable(true, false);
}

// Nutrition is shown as unlimited: the bar is set to full and the label to infinity on each
// one-second step, without reading the nutrition table.
void GameplayView::NutritionBarRefill() {
    Show(totalUserNutrtionText, "∞");
    SetFill(fillNutritionImageBar, 1);
    PermanentNutritionComplete();
}

// Puts the max-limit and fast-refill upgrades in their finished state: values and costs hidden,
// buttons not clickable, "Maxed" shown. The text methods for these upgrades still write to the
// hidden labels, which does not bring them back, since they change text and not visibility.
void GameplayView::PermanentNutritionComplete() {
    ShowObject(fillNutritionPerSecondText, false);
    ShowObject(maxLimitValueText, false);
    ShowObject(fastRefillValueText, false);
    ShowParentOf(maxLimitCostText, false);
    ShowParentOf(fastRefillCostText, false);
    if (maxLimitButton) maxLimitButton->SetInteractable(false);
    if (fastRefillButton) fastRefillButton->SetInteractable(false);
    Show(maxLimitMaxedText, "Maxed");
    Show(fastRefillMaxedText, "Maxed");
}

// Sets the active sprites first and replaces them with the inactive ones when isEnable is false.
// isButton decides whether dummyImage follows: it is shown while disabled and hidden while
// enabled. With isButton false it keeps its state.
void GameplayView::CellEnableDisable(bool isEnable, bool isButton) {
    const auto set = [](const Ref<engine::Image>& image, const Sprite& sprite) {
        if (image) image->sprite = sprite;
    };
    set(grow_cellImage, cellActiveImage);
    set(grow_nutritionImage, nutritionActiveImage);
    if (isButton && dummyImage) dummyImage->gameObject().SetActive(false);
    if (isEnable) return;
    set(grow_cellImage, cellInActiveImage);
    set(grow_nutritionImage, nutritionInActiveImage);
    if (isButton && dummyImage) dummyImage->gameObject().SetActive(true);
}

// Rewrites the total on each frame, so income, purchases and the generation button need not
// refresh this label themselves.
void GameplayView::Update() {
    const IdleHub::State hub = Hub();
    if (!prepared_ || hub.totalUserCells == nullptr) return;
    IdleCurrency cells = *hub.totalUserCells;
    Show(totalUserCellsText, cells.ToShortString("#.##"));
}

// --- Grow ----------------------------------------------------------------------------------------

void GameplayView::OnGrowButtonClicked() {
    if (!growButton) return;
    // Every grow is valid and costs nothing, so clicks are never held back.
    EffectsUtil::ButtonClickEffect(
        growButton->gameObject(),
        [self = Ref<GameplayView>(*this)] {
            // The effect runs this later, when the screen may already be gone, hence the checked
            // reference in place of a captured this.
            if (!self) return;
            GameplayView& view = *self;
            if (UIEffects* effects = view.Effects())
                effects->DoGrowTextEffectForButtonClick(
                    Plus(std::to_string(Constants::PER_CLICK_HOURS), " hours"),
                    view.PointOf(view.dummyFlyPositionText
                                     ? &view.dummyFlyPositionText->gameObject()
                                     : nullptr),
                    engine::Color::white());
            if (CellValidation* cells = view.Hub().cellValidation) {
                Show(view.clickCounterText, std::to_string(cells->cellLevelNumber));
                // The next cost has to be calculated before the label below is written, or the
                // button would go on showing the cost of the grow just made.
                cells->CalculateNextCost();
                Show(view.growAmountText, Rounded(cells->cellCost));
            }
            view.CellEarningDisplayOnGrow();
            // Brings the rate up to date at once, without waiting for the next one-second step.
            if (view.gameManager) view.gameManager->CalCulateCellGenerationPerSecond();
            view.GrowButtonProgressAnimation();
            if (view.growParticles) view.growParticles->Play();
            HapticTouchManager::HeavyHapticTouch();
            if (view.grow_nutritionParticles.valid() && view.grow_nutritionImage)
                view.scene().Instantiate(view.grow_nutritionParticles,
                                         &view.grow_nutritionImage->transform());
        },
        0.01f);
}

void GameplayView::CellEarningDisplayOnGrow() {
    CellValidation* cells = Hub().cellValidation;
    if (cells == nullptr) return;
    IdleCurrency difference = cells->CellDifferenceDisplay();
    // Below 1 the picture "0.##" is used, whose leading '0' is always written: a gain of 0.25
    // reads "+0.25/sec", where '#' would drop the zero. From 1 upward the common rounded form is
    // used.
    if (difference.RealValue() < 1)
        Show(cellEarningAmountText, Plus(difference.ToShortString("0.##"), "/sec"));
    else
        Show(cellEarningAmountText, Plus(Rounded(difference), "/sec"));
}

// Shows the button as busy, fills the bar from 0 to 1 over the animation time and then restores
// the ready look. Clearing isUpdateGrow keeps GrowButtonActive away from the bar in the meantime.
void GameplayView::GrowButtonProgressAnimation() {
    CellEnableDisable(false, true);
    if (grow_NutritionProgressImage) {
        grow_NutritionProgressImage->gameObject().SetActive(true);
        grow_NutritionProgressImage->SetEnabled(true);
    }
    SetFill(grow_NutritionProgressImage, 0);
    isUpdateGrow = false;
    const Ref<GameplayView> self(*this);
    Tween::Value(scene(), 0.0f, 1.0f, Constants::BUTTON_CLICK_ANIMATION_TIME,
                 [self](float fill) {
                     if (self) SetFill(self->grow_NutritionProgressImage, fill);
                 })
        .SetOwner(*this)
        .OnComplete([self] {
            if (!self) return;
            // The image is disabled and isUpdateGrow is set before Loop10PerSecond is called,
            // because GrowButtonActive tests both. In another order that call would return early,
            // and the bar's object would stay visible until the next loop step.
            if (self->grow_NutritionProgressImage)
                self->grow_NutritionProgressImage->SetEnabled(false);
            self->CellEnableDisable(true, true);
            self->isUpdateGrow = true;
            SetFill(self->grow_NutritionProgressImage, 0);
            self->Loop10PerSecond();
        });
}

// --- Upgrades ------------------------------------------------------------------------------------

void GameplayView::Upgrade(engine::Button* button, IdleCurrency (GameplayView::*cost)() const,
                           void (GameplayView::*purchase)(IdleCurrency)) {
    // Shared path of the four upgrade buttons, which differ in two member pointers: cost reads the
    // price and purchase takes the cells and raises the level. The effect plays on the button's
    // parent, and without a parent the press is ignored.
    GameObject* target = ButtonPop::ParentOf(button);
    if (target == nullptr) return;
    const Ref<GameObject> clicked(button->gameObject());
    EffectsUtil::ButtonClickEffect(
        *target,
        [self = Ref<GameplayView>(*this), clicked, cost, purchase] {
            if (!self) return;
            GameplayView& view = *self;
            const IdleHub::State hub = view.Hub();
            // This test is what lets the cost and purchase methods use the hub's pointers
            // unchecked: prepared_ is set when both tables were found, and the cell total is
            // tested here. Calling those methods from elsewhere needs the same test first.
            if (hub.totalUserCells == nullptr || !view.prepared_) return;
            // The price is read when the callback runs and not at the press, so a second press
            // made during the effect pays the price left by the first.
            const IdleCurrency price = (view.*cost)();
            // Having exactly the price is enough: 100 cells buy an upgrade that costs 100. With 99
            // nothing is spent and the "Not enough" effect appears at the button.
            if (*hub.totalUserCells >= price) {
                (view.*purchase)(price);
                HapticTouchManager::MediumHapticTouch();
                SoundController::PlaySound(SoundController::ButtonClick);
            } else {
                view.NotEngoutEffect(view.PointOf(clicked.Get()));
                engine::Debug::Log("No Cells");
            }
        },
        ButtonPop::kSeconds);
}

// The four cost readers do not test for null and return a copy. Upgrade can thus hand the price on
// unchanged while the table moves to its next cost.
IdleCurrency GameplayView::MaxLimitCost() const { return Hub().nutritionValidation->costMaxLimit; }
IdleCurrency GameplayView::FastRefillCost() const {
    return Hub().nutritionValidation->costFastRefill;
}
IdleCurrency GameplayView::OfflineRefillCost() const {
    return Hub().nutritionValidation->costOfflineRefill;
}
IdleCurrency GameplayView::CellUpgradeCost() const { return Hub().cellValidation->costCellUpgrade; }

// A null image leads to the zero point from PointOf, so the effect still plays, at that default
// position.
void GameplayView::ImageEffect(const Sprite& sprite, const engine::Image* at) {
    if (UIEffects* effects = Effects())
        effects->DoImageEffectForButtonClick(sprite, PointOf(at ? &at->gameObject() : nullptr));
}

// Pays first, then advances the table, then redraws. The redraw must come last, since its labels
// show the new level, cost and value. The other three purchases keep the same order.
void GameplayView::BuyMaxLimit(IdleCurrency cost) {
    const IdleHub::State hub = Hub();
    ImageEffect(maxLimitSprite, maxLimitCenterImage.Get());
    Pulse(totalUserNutrtionText, 1.1f, 2);
    *hub.totalUserCells = *hub.totalUserCells - cost;
    hub.nutritionValidation->CalculateMaxLimit_Value_Cost();
    MaxLimitTextDisplay();
}

void GameplayView::BuyFastRefill(IdleCurrency cost) {
    const IdleHub::State hub = Hub();
    ImageEffect(fastRefillSprite, fastRefillCenterImage.Get());
    *hub.totalUserCells = *hub.totalUserCells - cost;
    hub.nutritionValidation->CalculateFastRefill_Value_Cost();
    FastRefillTextDisplay();
}

void GameplayView::BuyOfflineRefill(IdleCurrency cost) {
    const IdleHub::State hub = Hub();
    ImageEffect(offlineRefillSprite, offlineRefillCenterImage.Get());
    *hub.totalUserCells = *hub.totalUserCells - cost;
    hub.nutritionValidation->CalculateOfflineRefill_Value_Cost();
    OfflineRefillTextDisplay();
}

// Differs from the other purchases in using the cell table. The redraw also renews the generation
// button's label, because the upgrade changes what that button pays.
void GameplayView::BuyCellUpgrade(IdleCurrency cost) {
    const IdleHub::State hub = Hub();
    ImageEffect(cellUpgradeSprite, cellUpgradeCenterImage.Get());
    *hub.totalUserCells = *hub.totalUserCells - cost;
    hub.cellValidation->CalculateNextCost_CellUpgrade();
    CellUpgradeTextDisplay();
}

void GameplayView::OnMaxLimitButtonClicked() {
    Upgrade(maxLimitButton.Get(), &GameplayView::MaxLimitCost, &GameplayView::BuyMaxLimit);
}

void GameplayView::OnFastRefillButtonClicked() {
    Upgrade(fastRefillButton.Get(), &GameplayView::FastRefillCost, &GameplayView::BuyFastRefill);
}

void GameplayView::OnOfflineRefillButtonClicked() {
    Upgrade(offlineRefillButton.Get(), &GameplayView::OfflineRefillCost,
            &GameplayView::BuyOfflineRefill);
}

void GameplayView::OnCellUpgradeButtonClicked() {
    Upgrade(cellUpgradeButton.Get(), &GameplayView::CellUpgradeCost, &GameplayView::BuyCellUpgrade);
}

void GameplayView::MaxLimitTextDisplay() {
    NutritionValidation* table = Hub().nutritionValidation;
    if (table == nullptr) return;
    Show(maxLimitCostText, Rounded(table->costMaxLimit));
    Show(maxLimitCounterText, std::to_string(table->levelNumberMaxLimit));
    Show(maxLimitValueText, Rounded(table->valueMaxLimit));
}

void GameplayView::FastRefillTextDisplay() {
    NutritionValidation* table = Hub().nutritionValidation;
    if (table == nullptr) return;
    Show(fastRefillCostText, Rounded(table->costFastRefill));
    Show(fastRefillCounterText, std::to_string(table->levelNumberFastRefill));
    IdleCurrency value = table->valueFastRefill;
    Show(fastRefillValueText, value.ToShortStringRound(false) + "/sec");
    Show(fillNutritionPerSecondText, Plus(Rounded(table->incrementNutrition), "/sec"));
    // Four passes make two swells over one second. This method also runs from InitGamePlay, so the
    // label pulses when the screen is prepared as well as after a purchase.
    Pulse(fillNutritionPerSecondText, 1.2f, 4);
}

void GameplayView::OfflineRefillTextDisplay() {
    NutritionValidation* table = Hub().nutritionValidation;
    if (table == nullptr) return;
    Show(offlineRefillCostText, Rounded(table->costOfflineRefill));
    Show(offlineRefillCounterText, std::to_string(table->levelNumberOfflineRefill));
    Show(offlineRefillValueText, Rounded(table->valueOfflineRefill) + "/sec");
}

void GameplayView::CellUpgradeTextDisplay() {
    CellValidation* table = Hub().cellValidation;
    if (table == nullptr) return;
    Show(cellUpgradeAmountText, Rounded(table->costCellUpgrade));
    Show(cellUpgradeCounterText, std::to_string(table->cellUpgradeLevelNumber));
    Show(cellUpgradeValueText, Rounded(table->cellUpgrade));
    // Shows the same TotalCellUpgrade() amount that a press of the generation button adds, so
    // label and payout agree.
    Show(cellGenerationText, Plus(Rounded(table->TotalCellUpgrade()), " Cells"));
}

void GameplayView::NotEngoutEffect(Vector2 position) {
    UIEffects* effects = Effects();
    if (effects == nullptr) return;
    effects->DoCostTextEffectForButtonClick("Not enough", position);
    // The cell image is placed a quarter of a camera unit lower in y than the text, converted to
    // canvas units, so that the two do not start on the same point.
    effects->DoImageEffectForButtonClick(
        cellInActiveImage, {position.x, position.y - 0.25f * UIEffects::kCanvasUnitsPerCameraUnit});
}

// Turns an object into a position for the effects. Without effects or without an object the result
// is the zero vector, so callers may pass null.
Vector2 GameplayView::PointOf(const GameObject* element) const {
    UIEffects* effects = Effects();
    return effects != nullptr && element != nullptr ? effects->PointOf(*element) : Vector2{};
}

// --- Cell generation -----------------------------------------------------------------------------

void GameplayView::OnCellGenerationButtonClicked() {
    GameObject* target = ButtonPop::ParentOf(cellGenerationButton.Get());
    if (target == nullptr) return;
    SoundController::PlaySound(SoundController::ButtonClick);
    const Ref<GameObject> parent(*target);
    EffectsUtil::ButtonClickEffect(
        *target,
        [self = Ref<GameplayView>(*this), parent] {
            // Both the screen and the button's parent are checked, since the parent is used below
            // to place the text.
            if (!self || !parent) return;
            GameplayView& view = *self;
            const IdleHub::State hub = view.Hub();
            if (view.cellGenerationParticles.valid() && view.cellGenerationImage)
                view.scene().Instantiate(view.cellGenerationParticles,
                                         &view.cellGenerationImage->transform());
            // The particles above need no hub data and have already been started. From here on
            // there is a payout, which needs both the table and the total.
            if (hub.cellValidation == nullptr || hub.totalUserCells == nullptr) return;
            const IdleCurrency amount = hub.cellValidation->TotalCellUpgrade();
            *hub.totalUserCells = *hub.totalUserCells + amount;
            if (UIEffects* effects = view.Effects()) {
                // The text starts at the parent's second child. GetChild(1) needs at least two
                // children, so with none or one the parent itself is used.
                const GameObject* at = parent->transform().childCount() > 1
                                           ? &parent->transform().GetChild(1).gameObject()
                                           : parent.Get();
                effects->DoCostTextEffectForButtonClick(Plus(Rounded(amount)), view.PointOf(at));
            }
            HapticTouchManager::LightHapticTouch();
        },
        ButtonPop::kSeconds);
}

// --- Side buttons --------------------------------------------------------------------------------

void GameplayView::SideButton(GameObject* target, std::string line, std::function<void()> work) {
    ButtonPop::Run(target, "", [line = std::move(line), work = std::move(work)] {
        engine::Debug::Log(line);
        if (work) work();
    });
}

void GameplayView::OnSettingButtonClicked() {
    SideButton(FirstChildOf(settingButton.Get()), "Setting Button clicked", [] {
        UIScreenManager::UIManagerExtension::Display(UIManager::GetScreen<SettingView>());
    });
}

void GameplayView::OnTimeTravelButtonClicked() {
    SideButton(FirstChildOf(timeTravelButton.Get()), "Time Travel Button clicked",
               [hub = gameManager] {
                   if (hub && hub->OpenTimeTravel)
                       hub->OpenTimeTravel();
                   else
                       engine::Debug::LogWarning("The time-travel shop is not part of this game");
               });
}

void GameplayView::OnStoreButtonClicked() {
    SideButton(FirstChildOf(storeButton.Get()), "Store Button clicked",
               [self = Ref<GameplayView>(*this)] {
                   if (self) self->StoreScreenOpen();
               });
}

void GameplayView::OnGemsButtonClicked() {
    SideButton(ButtonPop::ParentOf(gemsButton.Get()), "Gems Button clicked",
               [self = Ref<GameplayView>(*this)] {
                   if (self) self->StoreScreenOpen();
               });
}

namespace {
// The popup is looked up at each call, and nothing happens when there is no such screen.
void ComingSoon() {
    if (auto* popup = UIManager::GetScreen<PopupView>())
        popup->DisplayPopup(Constants::APP_NAME, Constants::COMING_SOON, true);
}
}  // namespace

void GameplayView::OnEvolutionButtonClicked() {
    SideButton(FirstChildOf(evolutionButton.Get()), "Evolution Button clicked", ComingSoon);
}

void GameplayView::OnMissionButtonClicked() {
    SideButton(FirstChildOf(missionButton.Get()), "Mission Button clicked", ComingSoon);
}

// Shared by the store and gems buttons, which both lead to the coming-soon popup.
void GameplayView::StoreScreenOpen() {
    engine::Debug::Log("Store Button clicked");
    ComingSoon();
}

// --- Facts ---------------------------------------------------------------------------------------

void GameplayView::NextFacts(bool isAnimation) {
    // Fades the current fact out, swaps the text while it is invisible and fades the new one in:
    // 0.8 s out, 0.3 s of delay and 0.8 s in, about 1.9 s in all. The rotation interval should
    // stay longer than that, or fades would overlap.
    if (Hub().gameData == nullptr || !factsTextView) return;
    const Ref<GameplayView> self(*this);
    Tween::Alpha(*factsTextView, 0, 0.8f).OnComplete([self, isAnimation] {
        // Checked again because the label or the screen may have gone during the fade.
        if (!self || !self->factsTextView) return;
        GameplayView& view = *self;
        const IdleHub::State hub = view.Hub();
        // An empty list has to stop here, since the index correction below would still lead to
        // reading element 0.
        if (hub.gameData == nullptr || hub.factsList == nullptr || hub.factsList->empty()) return;
        const std::vector<std::string>& facts = *hub.factsList;
        // A reference into the game data, so the correction and the step forward are both kept
        // there and the rotation goes on from that place.
        int& index = hub.gameData->factIndex;
        // The index comes from a saved file, which may predate a shorter facts list.
        if (index < 0 || index >= static_cast<int>(facts.size())) index = 0;
        const std::string fact = facts[static_cast<std::size_t>(index)];
        // Moves on after the fact is taken and wraps at the end. With 5 facts, index 4 shows the
        // last one and stores 0, while a stored 7 is first corrected to 0, shows the first fact
        // and stores 1.
        index = index + 1 >= static_cast<int>(facts.size()) ? 0 : index + 1;
        Tween::Alpha(*view.factsTextView, 1, 0.8f).SetDelay(0.3f);
        // The animated writing needs a label that is active in the scene, the caller's wish for it
        // and a manager to run it. Otherwise the whole fact is set at once.
        if (view.factsTextView->gameObject().activeInHierarchy() && isAnimation && view.gameManager)
            view.gameManager->StartAnimateText(*view.factsTextView, fact);
        else
            view.factsTextView->text = fact;
    });
}
