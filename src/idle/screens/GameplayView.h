#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Prefab.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "idle/screens/IdleHub.h"
#include "screens/manager/BaseScreen.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace engine

class BaseBehaviour;

// The idle economy's main screen: the grow button raises the cell level, a per-second loop
// pays the level's earning into the wallet, cells buy the offline-refill and cell upgrades,
// the cell-generation button harvests cells, a line of facts rotates at the bottom and side
// buttons lead to the settings, the time-travel shop and "Coming soon" popups. Nutrition is
// permanent: the bar stands full under "∞" and its two upgrades read "Maxed".
//
// Preparing the screen the first time starts its two loops and the fact rotation; later
// preparations refresh the texts and keep those running (they live on the screen's own
// object, which stays active while the screen is hidden). The tables are the ones the hub
// loaded at start-up and are never read again from storage here.
class GameplayView : public UIScreenManager::BaseScreen {
public:
    using Sprite = std::shared_ptr<const engine::Sprite>;
    template <class T>
    using Ref = engine::Ref<T>;

    // The two loops, once the screen was first prepared.
    std::vector<Ref<BaseBehaviour>> loopBehavioursList;
    // The port to the hub (filled by the scene).
    Ref<IdleHub> gameManager;

    // Layout only.
    Ref<engine::RectTransform> topPanel, bottomPanel, leftPanel, rightPanel, centerPanel;

    // Grow group.
    Ref<engine::Button> growButton;
    Ref<engine::Text> clickCounterText, growAmountText, cellEarningAmountText, dummyFlyPositionText;
    Ref<engine::ParticleSystem> growParticles;
    Ref<engine::Image> grow_cellImage, grow_nutritionImage, grow_nutritionTabImage, grow_tabImage,
        grow_progressImage, grow_NutritionProgressImage, dummyImage, grow_glowImage;
    engine::Prefab grow_nutritionParticles;

    // Max-limit group.
    Ref<engine::Button> maxLimitButton;
    Ref<engine::Text> maxLimitCostText, maxLimitValueText, maxLimitCounterText, maxLimitMaxedText;
    Ref<engine::Image> maxLimitCenterImage, maxLimitCellImage;
    Sprite maxLimitSprite;

    // Fast-refill group.
    Ref<engine::Button> fastRefillButton;
    Ref<engine::Text> fastRefillCostText, fastRefillValueText, fastRefillPercentText,
        fastRefillCounterText, fastRefillMaxedText;
    Ref<engine::Image> fastRefillCenterImage, fastRefillCellImage;
    Sprite fastRefillSprite;

    // Offline-refill group.
    Ref<engine::Button> offlineRefillButton;
    Ref<engine::Text> offlineRefillCostText, offlineRefillValueText, offlineRefillCounterText;
    Ref<engine::Image> offlineRefillCenterImage, offlineRefillCellImage;
    Sprite offlineRefillSprite;

    // Cell-upgrade group.
    Ref<engine::Button> cellUpgradeButton;
    Ref<engine::Text> cellUpgradeValueText, cellUpgradeAmountText, cellUpgradeCounterText;
    Ref<engine::Image> cellUpgradeCenterImage, cellUpgradeCellImage;
    Sprite cellUpgradeSprite;

    // Cell-generation group.
    Ref<engine::Button> cellGenerationButton;
    Ref<engine::Text> cellGenerationText;
    Ref<engine::Image> cellGenerationImage;
    engine::Prefab cellGenerationParticles;

    // Wallet and nutrition.
    Ref<engine::Image> fillNutritionImageBar;
    Ref<engine::Text> fillNutritionPerSecondText, totalUserCellsText, totalUserCellsPerSecondsText,
        totalUserNutrtionText, factsTextView;

    Sprite buttonActiveImage, buttonInActiveImage, cellActiveImage, cellInActiveImage,
        nutritionActiveImage, nutritionInActiveImage, tabActiveImage, tabInActiveImage,
        tabActiveGreenImage, tabActiveGreenBorderImage;

    // Side buttons.
    Ref<engine::Button> settingButton, timeTravelButton, storeButton, gemsButton, evolutionButton,
        missionButton;

    float defaultPos = 592;
    // False while a grow animation runs.
    bool isUpdateGrow = true;
    float average = 1;

    // The loaded tables, or nullptr before the screen is prepared (or without a hub).
    CellValidation* cellValidation() const;
    NutritionValidation* nutritionValidation() const;

    // --- Screen life-cycle ------------------------------------------------------------------
    void PrepareForInAnimation(DataBundle* hashtable) override;
    void PrepareForOutAnimation(DataBundle* hashtable) override;
    void Init();
    void Release() {}
    void ShowExitPopup() {}
    bool CheckUIEnable() const { return false; }
    void GameInit();
    void ButtonInit();
    void InitGamePlay();

    // --- Loops ------------------------------------------------------------------------------
    void LoopPerSecond();
    void Loop10PerSecond();
    void GrowButtonActive();
    void NutritionBarRefill();
    void PermanentNutritionComplete();
    void CellEnableDisable(bool isEnable, bool isButton);

    // --- Buttons ----------------------------------------------------------------------------
    void OnGrowButtonClicked();
    void OnMaxLimitButtonClicked();
    void OnFastRefillButtonClicked();
    void OnOfflineRefillButtonClicked();
    void OnCellUpgradeButtonClicked();
    void OnCellGenerationButtonClicked();
    void OnSettingButtonClicked();
    void OnTimeTravelButtonClicked();
    void OnStoreButtonClicked();
    void OnGemsButtonClicked();
    void OnEvolutionButtonClicked();
    void OnMissionButtonClicked();
    void StoreScreenOpen();

    // --- Texts and effects ------------------------------------------------------------------
    void CellEarningDisplayOnGrow();
    void GrowButtonProgressAnimation();
    void MaxLimitTextDisplay();
    void FastRefillTextDisplay();
    void OfflineRefillTextDisplay();
    void CellUpgradeTextDisplay();
    void NotEngoutEffect(engine::Vector2 position);
    void DisplayNextFacts() { NextFacts(true); }
    void NextFacts(bool isAnimation);

protected:
    void Awake() override;
    void Update() override;

private:
    // Buys an upgrade when the wallet holds its price, else shows the shortfall at the
    // button; the button's parent pops first.
    void Upgrade(engine::Button* button, IdleCurrency (GameplayView::*cost)() const,
                 void (GameplayView::*purchase)(IdleCurrency));
    IdleCurrency MaxLimitCost() const;
    IdleCurrency FastRefillCost() const;
    IdleCurrency OfflineRefillCost() const;
    IdleCurrency CellUpgradeCost() const;
    void BuyMaxLimit(IdleCurrency cost);
    void BuyFastRefill(IdleCurrency cost);
    void BuyOfflineRefill(IdleCurrency cost);
    void BuyCellUpgrade(IdleCurrency cost);
    // Pops the object, then logs `line` and does the work (a click sound at the click).
    void SideButton(engine::GameObject* target, std::string line, std::function<void()> work);
    void ImageEffect(const Sprite& sprite, const engine::Image* at);
    engine::Vector2 PointOf(const engine::GameObject* element) const;
    UIEffects* Effects() const;
    IdleHub::State Hub() const;
    bool LoopsRunning() const;

    bool prepared_ = false;
};
