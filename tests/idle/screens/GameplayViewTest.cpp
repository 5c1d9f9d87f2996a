/*
 * Drives the gameplay screen by calling its click handlers directly and stepping frames, then
 * reads labels, the wallet, the two economy tables, the log and the count of floating effects.
 * Most tests call Display and run two frames before acting, and then run more frames, because a
 * click's effect comes after the button's animation. The wallet, tables, facts and record belong
 * to the fixture, so a test can set them up and see at once what the screen did to them. The final
 * test needs no screen and checks the gems text by itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "idle/screens/IdleScreenFixture.h"
#include "idle/screens/UserGemsTextAutoUpdate.h"
#include "toolkit/BaseBehaviour.h"

namespace {

class GameplayViewTest : public testing_support::IdleScreenFixture {
protected:
    // Counts the behaviour components on the view's own object, so a second showing that added
    // loops instead of keeping them would give more than two.
    int Loops() const {
        return static_cast<int>(view->gameObject().GetComponents<BaseBehaviour>().size());
    }
    std::string Text(const engine::Ref<engine::Text>& label) const { return label->text; }
};

TEST_F(GameplayViewTest, ShowingTheScreenAgainKeepsOnePairOfLoopsOneRotationAndTheGrowsMade) {
    ASSERT_NE(view, nullptr);
    Display();
    Frames(2);
    view->OnGrowButtonClicked();
    Frames(3);
    ASSERT_EQ(cells->cellLevelNumber, 1);
    // The table in storage still says level 0: showing again must not read it back.
    cells->SaveData();
    cells->cellLevelNumber = 1;
    store.Store().SetInt("CellData-CellLevelNumber", 0);
    UIScreenManager::UIManagerExtension::Hide(view);
    Frames(2);
    Display();
    Frames(2);
    EXPECT_EQ(Loops(), 2);
    EXPECT_EQ(view->loopBehavioursList.size(), 2u);
    EXPECT_EQ(cells->cellLevelNumber, 1);
    // One earning a second, not two.
    const double before = Wallet();
    Seconds(3);
    EXPECT_NEAR(Wallet() - before, 3 * cells->cellEarning.RealValue(), 1e-6);
}

TEST_F(GameplayViewTest, FromTheFirstSecondNutritionIsFullAndItsUpgradesReadMaxed) {
    // Copies taken before the screen shows. Compared at the end, they prove that the infinity sign
    // and the full bar are display only and leave the stored amounts alone.
    const IdleCurrency capacity = nutrition->totalNutrition, current = nutrition->currentNutrition;
    Display();
    Frames(2);
    EXPECT_EQ(Text(view->totalUserNutrtionText), "∞");
    EXPECT_FLOAT_EQ(view->fillNutritionImageBar->fillAmount(), 1);
    for (auto* group : {&view->maxLimitButton, &view->fastRefillButton})
        EXPECT_FALSE((*group)->IsInteractable());
    EXPECT_EQ(Text(view->maxLimitMaxedText), "Maxed");
    EXPECT_EQ(Text(view->fastRefillMaxedText), "Maxed");
    // The price is hidden through the object that holds it, so the parent's flag is the one to
    // check.
    EXPECT_FALSE(view->maxLimitCostText->transform().parent()->gameObject().activeSelf());
    EXPECT_TRUE(view->offlineRefillButton->IsInteractable());
    EXPECT_TRUE(view->cellUpgradeButton->IsInteractable());
    EXPECT_EQ(nutrition->totalNutrition, capacity);
    EXPECT_EQ(nutrition->currentNutrition, current);
    EXPECT_EQ(Text(view->totalUserCellsPerSecondsText), "1/sec");
}

TEST_F(GameplayViewTest, AGrowShowsTheLevelBeforeItAndTheNextPriceAndSpendsNothing) {
    Display();
    Frames(2);
    const IdleCurrency current = nutrition->currentNutrition;
    const double before = Wallet();
    view->OnGrowButtonClicked();
    Frames(2);
    EXPECT_EQ(cells->cellLevelNumber, 1);
    EXPECT_EQ(Text(view->clickCounterText), "0");
    IdleCurrency cost = cells->cellCost;
    EXPECT_EQ(Text(view->growAmountText), cost.ToShortStringRound(true));
    // Not an equality: the earning loop may pay in during these frames, so the check is only that
    // the grow took nothing.
    EXPECT_GE(Wallet(), before);
    EXPECT_EQ(nutrition->currentNutrition, current);
    // The grow text rises from above the cell while the ring fills and the icons rest.
    EXPECT_EQ(effects->TakenCount(effects->buttonTextGrowEffect), 1);
    EXPECT_FALSE(view->isUpdateGrow);
    EXPECT_EQ(view->grow_cellImage->sprite, view->cellInActiveImage);
    // 1.9 s is 114 frames; with the two already run, the grow has to be finished 116 frames after
    // the click.
    Seconds(1.9f);
    EXPECT_TRUE(view->isUpdateGrow);
    EXPECT_EQ(view->grow_cellImage->sprite, view->cellActiveImage);
    EXPECT_FALSE(view->grow_NutritionProgressImage->gameObject().activeSelf());
}

TEST_F(GameplayViewTest, TheEarningOfTheNextGrowShowsDecimalsOnlyBelowOne) {
    struct Case {
        float costCell;
        const char* text;
    };
    // From an earning of 0 the next grow adds price / 5.
    for (const Case& c : {Case{12, "+2/sec"}, Case{1.15f, "+0.23/sec"}, Case{1, "+0.2/sec"}}) {
        *cells =
            CellValidation(BaseValidation::EditorValues{.costCell = c.costCell, .earningCell = 0});
        // The assignment above replaces the table's contents in place, so the object that the
        // hub's state points to stays the same. It then has to be loaded, as the fixture does for
        // a fresh table.
        cells->LoadData();
        view->CellEarningDisplayOnGrow();
        // 12 / 5 = 2.4 is not below one and shows as 2, while 1.15 / 5 = 0.23 keeps its decimals
        // and 1 / 5 shows as 0.2 without a trailing zero.
        EXPECT_EQ(Text(view->cellEarningAmountText), c.text) << c.costCell;
    }
}

TEST_F(GameplayViewTest, AnUpgradeNeedsItsPriceAndTakesExactlyIt) {
    // Price and level are functions, not stored numbers, because a purchase changes both and they
    // must be read afresh around each click.
    struct Case {
        const char* name;
        std::function<double()> price;
        std::function<int()> level;
        std::function<void()> click;
    };
    const Case cases[] = {
        {"offline refill", [&] { return nutrition->costOfflineRefill.RealValue(); },
         [&] { return nutrition->levelNumberOfflineRefill; },
         [&] { view->OnOfflineRefillButtonClicked(); }},
        {"cell upgrade", [&] { return cells->costCellUpgrade.RealValue(); },
         [&] { return cells->cellUpgradeLevelNumber; },
         [&] { view->OnCellUpgradeButtonClicked(); }},
        {"max limit", [&] { return nutrition->costMaxLimit.RealValue(); },
         [&] { return nutrition->levelNumberMaxLimit; }, [&] { view->OnMaxLimitButtonClicked(); }},
    };
    Display();
    Frames(2);
    // The checks below compare the wallet exactly, so a payout from the per-second loop between a
    // click and its check would fail them. The loop list and each loop's handle are emptied first.
    view->loopBehavioursList.clear();
    for (auto* loop : view->gameObject().GetComponents<BaseBehaviour>()) loop->loopHandle = {};
    Frames(2);
    for (const Case& c : cases) {
        const double price = c.price();
        const int level = c.level();
        // One below the price is refused, and further down the exact price is accepted and leaves
        // 0, which fixes the limit as "at least the price".
        wallet = IdleCurrency(price - 1);
        log.Clear();
        c.click();
        Frames(20);
        EXPECT_EQ(log.Count("No Cells"), 1) << c.name;
        EXPECT_DOUBLE_EQ(Wallet(), price - 1) << c.name;
        EXPECT_EQ(c.level(), level) << c.name;
        EXPECT_EQ(effects->TakenCount(effects->buttonTextEffect), 1) << c.name;
        // The refusal text has to be gone before the next case, which again expects exactly one to
        // be out.
        Frames(60);
        wallet = IdleCurrency(price);
        c.click();
        Frames(20);
        EXPECT_EQ(Wallet(), 0) << c.name;
        EXPECT_EQ(c.level(), level + 1) << c.name;
        // Still the one line from the refusal, since the log was last cleared before it: the paid
        // click adds none.
        EXPECT_EQ(log.Count("No Cells"), 1) << c.name;
    }
    // Read after the upgrade was bought, so the label must show the new yield and not the one it
    // started with.
    IdleCurrency next = cells->TotalCellUpgrade();
    EXPECT_EQ(Text(view->cellGenerationText),
              std::string("+").append(next.ToShortStringRound(true)).append(" Cells"));
}

TEST_F(GameplayViewTest, HarvestingAddsTheTablesYieldAndFloatsIt) {
    Display();
    Frames(2);
    const double before = Wallet();
    IdleCurrency yield = cells->TotalCellUpgrade();
    view->OnCellGenerationButtonClicked();
    view->OnCellGenerationButtonClicked();
    // Only 20 frames, a third of a second, pass after the wallet was read, and 22 since the screen
    // was shown, so the first earning second is not yet over.
    Frames(20);
    // Free and without a cool-down: both taps count (the loop paid no second meanwhile).
    EXPECT_NEAR(Wallet() - before, 2 * yield.RealValue(), 1e-6);
    EXPECT_EQ(effects->TakenCount(effects->buttonTextEffect), 2);
}

TEST_F(GameplayViewTest, FactsRotateOnTheirPeriodAndAnIndexPastTheListStartsAgain) {
    struct Case {
        int count, startIndex;
        std::vector<int> shown;  // the index shown at each rotation
    };
    // The first case wraps from the last fact to the first. The others begin outside the list, at
    // 99 of 21 and at -4, and both must restart at fact 0.
    for (const Case& c : {Case{3, 0, {0, 1, 2, 0}}, Case{21, 99, {0, 1}}, Case{3, -4, {0, 1}}}) {
        facts.clear();
        for (int i = 0; i < c.count; ++i) facts.push_back("fact " + std::to_string(i));
        record.factIndex = c.startIndex;
        // Drops the rotation left by the previous case. If it kept running beside the new one, the
        // index would advance twice per period.
        view->CancelInvoke();
        view->InitGamePlay();
        for (std::size_t k = 0; k < c.shown.size(); ++k) {
            // The first fact comes after the 0.8 s fade; the next ones every 30 s.
            Seconds(k == 0 ? 1 : 30);
            // Each reading falls about 0.2 s after a change: at 1, 31, 61 and 91 s, against
            // changes near 0.8, 30.8, 60.8 and 90.8 s.
            EXPECT_EQ(Text(view->factsTextView), "fact " + std::to_string(c.shown[k]))
                << c.count << " facts from " << c.startIndex << ", rotation " << k;
        }
    }
    // With no facts there is nothing to wrap the index into, so it stays as it was. The label held
    // "fact 1" from the last case, so an empty text shows that it was cleared.
    facts.clear();
    record.factIndex = 2;
    view->CancelInvoke();
    view->InitGamePlay();
    Seconds(2);
    EXPECT_EQ(Text(view->factsTextView), "");
    EXPECT_EQ(record.factIndex, 2);
}

TEST_F(GameplayViewTest, SideButtonsLogTheirLineAfterThePopAndComingSoonOnesSayStore) {
    struct Case {
        std::function<void()> click;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {[&] { view->OnStoreButtonClicked(); }, {"Store Button clicked", "Store Button clicked"}},
        {[&] { view->OnGemsButtonClicked(); }, {"Gems Button clicked", "Store Button clicked"}},
        {[&] { view->OnEvolutionButtonClicked(); }, {"Evolution Button clicked"}},
        {[&] { view->OnMissionButtonClicked(); }, {"Mission Button clicked"}},
        {[&] { view->OnTimeTravelButtonClicked(); }, {"Time Travel Button clicked"}},
    };
    Display();
    Frames(2);
    for (const Case& c : cases) {
        log.Clear();
        c.click();
        c.click();  // a double tap acts once
        // Nothing is logged at the moment of the tap; the action waits for the button's pop, which
        // the next 20 frames cover.
        EXPECT_EQ(log.Lines().size(), 0u);
        Frames(20);
        std::vector<std::string> infos;
        for (const auto& line : log.Lines())
            if (line.level == engine::LogLevel::Info) infos.push_back(line.text);
        EXPECT_EQ(infos, c.lines);
    }
    bool opened = false;
    // The fixture leaves this hook unset, so in the cases above the click only logged its line.
    // Once set, the hook is called as well.
    port->OpenTimeTravel = [&] { opened = true; };
    view->OnTimeTravelButtonClicked();
    Frames(20);
    EXPECT_TRUE(opened);
}

TEST(UserGemsTextTest, AboveAThousandGemsReadInTheShortForm) {
    // 1000 itself is still written in full; the short form starts at 1001.
    EXPECT_EQ(UserGemsTextAutoUpdate::ShortText(1000), "1000");
    IdleCurrency gems(1001);
    EXPECT_EQ(UserGemsTextAutoUpdate::ShortText(1001), gems.ToShortStringRound(false));
    // Without this check the test would also pass if the short form happened to be the plain
    // number.
    EXPECT_NE(UserGemsTextAutoUpdate::ShortText(1001), "1001");
}

}  // namespace
