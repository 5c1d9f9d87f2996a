/*
 * Builds the gameplay screen and its effects under a UI manager and connects them to an IdleHub
 * whose callbacks read and write this fixture's own members. Tests change those members directly,
 * show the screen with Display and advance time with Frames or Seconds. The constructor's order
 * matters: the tables are loaded and the hub's callbacks set before the screen is built, and the
 * view is looked up only after the manager's Init.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/data/GameData.h"
#include "engine/log/Debug.h"
#include "engine/ui/Text.h"
#include "idle/economy/CellValidation.h"
#include "idle/economy/NutritionValidation.h"
#include "idle/effects/UIEffects.h"
#include "idle/numbers/IdleCurrency.h"
#include "idle/screens/GameplayView.h"
#include "idle/screens/IdleHub.h"
#include "scenes/idle/IdleScreens.h"
#include "scenes/ui/UiKit.h"
#include "screens/manager/UIManager.h"
#include "screens/manager/UIManagerExtension.h"
#include "support/BoundStore.h"
#include "support/UiFixture.h"

namespace testing_support {

// The idle screen as the game builds it, over a port whose hub is this fixture: a record, a
// wallet, freshly loaded tables and a facts list.
class IdleScreenFixture : public UiFixture {
protected:
    IdleScreenFixture() {
        engine::Debug::UseNoSink();
        canvas->referenceResolution = {1080, 1920};
        cells->LoadData();
        nutrition->LoadData();
        engine::GameObject& hub = Make("Hub");
        port = &hub.AddComponent<IdleHub>();
        // Hands out pointers to the members, not copies, so a test that changes the wallet or the
        // facts is seen by the screen at its next read, and the screen's spending is seen by the
        // test.
        port->state = [this] {
            return IdleHub::State{&record, &wallet,     &perSecond,     &perSecondText,
                                  &facts,  cells.get(), nutrition.get()};
        };
        port->CalCulateCellGenerationPerSecond = [this] {
            perSecond = IdleCurrency() + cells->cellEarning;
        };
        // Sets the final text at once, so tests can read a label without waiting for an animation.
        port->StartAnimateText = [](engine::Text& label, std::string text) {
            label.text = std::move(text);
        };
        engine::GameObject& manager =
            scenes::UiKit::Stretch(canvas->gameObject().transform(), "UIManager");
        manager.AddComponent<UIScreenManager::UIManager>();
        scenes::IdleScreens::BuildGameplay(manager.transform(), engine::Ref<IdleHub>(*port));
        effects = &scenes::IdleScreens::BuildEffects(canvas->gameObject().transform());
        port->uiEffects = engine::Ref<UIEffects>(*effects);
        UIScreenManager::UIManager::Init(scene());
        view = UIScreenManager::UIManager::GetScreen<GameplayView>();
    }
    // The log sink is a global setting, so the constructor's silence is undone for the tests that
    // follow.
    ~IdleScreenFixture() override { engine::Debug::UseStderr(); }

    void Display() { UIScreenManager::UIManagerExtension::Display(view); }
    // Frames of `seconds` at the fixed frame time.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
    double Wallet() const { return wallet.RealValue(); }

    // Members are built before the constructor's body runs, so the store already exists when the
    // tables load there.
    test::BoundStore store;
    engine::LogCapture log;
    GameData record;
    IdleCurrency wallet = IdleCurrency(2000);
    IdleCurrency perSecond;
    std::string perSecondText;
    std::vector<std::string> facts{"one", "two", "three"};
    std::shared_ptr<CellValidation> cells = std::make_shared<CellValidation>();
    std::shared_ptr<NutritionValidation> nutrition = std::make_shared<NutritionValidation>();
    // Set in the constructor and not owned: these point to components held by the scene's objects,
    // so nothing here deletes them.
    IdleHub* port = nullptr;
    UIEffects* effects = nullptr;
    GameplayView* view = nullptr;
};

}  // namespace testing_support
