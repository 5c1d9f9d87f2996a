/*
 * Checks the offer made to a player who returns after time away: how the time is rounded and
 * shown, how many cells and how much nutrition it is worth, and that it is paid out once. Tests
 * set the absence with AwayFor, show the view, trigger a collect path and run frames until the
 * payout lands. The cell and gem balances, the table and the hub come from the shared fixture, and
 * the constructor here gives them small round numbers so that expected amounts can be worked out
 * by hand.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "idle/screens/OfflineEnergyView.h"
#include "screens/manager/UIManagerExtension.h"
#include "support/IdleScreensFixture.h"

namespace {

using namespace std::chrono_literals;
using UIScreenManager::UIManager;
using UIScreenManager::UIManagerExtension;

TEST(OfflineSecondsTest, SecondsAwayAreRoundedHalfToEvenAndHeldToTheIntRange) {
    struct Case {
        double seconds;
        int whole;
    };
    constexpr int kMax = std::numeric_limits<int>::max();
    // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Negative and NaN inputs give
    // 0. Eighty years are 2,524,608,000 seconds, above the int maximum of 2,147,483,647, and are
    // held there.
    for (const Case& c : {Case{90, 90}, Case{2.5, 2}, Case{3.5, 4}, Case{89.4, 89}, Case{-30, 0},
                          Case{80.0 * 365.25 * 86400, kMax}, Case{1e300, kMax},
                          Case{std::numeric_limits<double>::quiet_NaN(), 0}})
        EXPECT_EQ(OfflineEnergyView::WholeSecondsAway(c.seconds), c.whole) << c.seconds;
    EXPECT_EQ(OfflineEnergyView::TimeSpanText(59), "00:00:59");
    EXPECT_EQ(OfflineEnergyView::TimeSpanText(59.5), "00:00:59.5000000");
    // 90061 is 86400 + 3600 + 60 + 1, so a day part with a dot appears in front; shorter spans
    // leave it out.
    EXPECT_EQ(OfflineEnergyView::TimeSpanText(90061), "1.01:01:01");
    EXPECT_EQ(OfflineEnergyView::TimeSpanText(-5), "-00:00:05");
}

class OfflineEnergyViewTest : public testing_support::IdleScreensFixture {
protected:
    OfflineEnergyViewTest() {
        view = UIManager::GetScreen<OfflineEnergyView>();
        NutritionValidation& nutrition = *database->nutritionValidation;
        // With these values an absence earns 2 nutrition a second on top of the 5 already held,
        // and cells are counted from a rate of 10 a second on top of a balance of 1000.
        nutrition.offlineNutrition = IdleCurrency(2);
        nutrition.currentNutrition = IdleCurrency(5);
        Earn(10);
        database->totalUserCells = IdleCurrency(1000);
    }
    // Shows the screen as the hub's routine does.
    void Display() { UIManagerExtension::Display(view); }
    static std::string Text(const engine::Ref<engine::Text>& label) { return label->text; }

    OfflineEnergyView* view = nullptr;
};

TEST_F(OfflineEnergyViewTest,
       NinetySecondsAwayOffersTheReducedCellsAndTheNutritionOfTheLoadedTable) {
    ASSERT_NE(view, nullptr);
    // An upgrade bought in this run, after the table was loaded: the offer must count it.
    database->nutritionValidation->offlineNutrition = IdleCurrency(3);
    AwayFor(90s);
    Display();
    EXPECT_TRUE(view->IsScreenActive());
    EXPECT_EQ(Text(view->offlineTimeTextView), "1m 30s");
    // A hundredth of the online rate: 0.01 (single precision) x 10 x 90.
    EXPECT_NEAR(view->finalCells.RealValue(), 9, 1e-5);
    EXPECT_EQ(Text(view->finalCellsUserCanGetTextView), "9");
    EXPECT_NEAR(view->finalCellsAfterAd.RealValue(), 18, 1e-5);
    EXPECT_NEAR(view->finalCellsAfterDiamondSpent.RealValue(), 27, 1e-5);
    EXPECT_EQ(Text(view->adButtonTextView1), "Get 2x");
    EXPECT_EQ(Text(view->diamondButtonTextView1), "Get 3x");
    EXPECT_EQ(Text(view->diamondCountTextView), "10");
    // Nutrition is not cut to a hundredth as the cells are: 90 seconds at the upgraded rate of 3,
    // plus the 5 held, give 275.
    EXPECT_DOUBLE_EQ(view->totalNutrition.RealValue(), 90 * 3 + 5);
    // The collect button shows only after its wait.
    EXPECT_FALSE(view->closePopupButtonView->gameObject().activeSelf());
    Frames(160);
    EXPECT_TRUE(view->closePopupButtonView->gameObject().activeSelf());
}

TEST_F(OfflineEnergyViewTest, FiveHoursAwayCountCellsForTwoHoursAndNutritionForAllFive) {
    AwayFor(5h);
    Display();
    EXPECT_EQ(Text(view->offlineTimeTextView), "05:00:00");
    // Cells stop counting at 7200 seconds, which gives 720, while nutrition below uses all 18000
    // seconds and reaches 36005.
    EXPECT_NEAR(view->finalCells.RealValue(), 0.01 * 10 * 7200, 1e-3);
    EXPECT_DOUBLE_EQ(view->totalNutrition.RealValue(), 18000 * 2 + 5);
}

TEST_F(OfflineEnergyViewTest, ASaveEightyYearsBackIsHeldToTheLongestCountableTime) {
    AwayFor(std::chrono::hours(24 * 365 * 80));
    Display();
    ASSERT_TRUE(view->IsScreenActive());
    // The text shows the true span, 80 x 365 = 29200 days. That is 2,522,880,000 seconds, more
    // than an int holds, so the nutrition is counted from the int maximum instead, and the cells
    // still stop at two hours.
    EXPECT_EQ(Text(view->offlineTimeTextView), "29200d 0h");
    EXPECT_NEAR(view->finalCells.RealValue(), 720, 1e-3);
    EXPECT_DOUBLE_EQ(view->totalNutrition.RealValue(), 2.0 * std::numeric_limits<int>::max() + 5);
}

TEST_F(OfflineEnergyViewTest, TooLittleTimeAwayIsRefusedLoggedAndChangesNothing) {
    for (const auto away : {59s, -3600s}) {  // the second: the clock was moved back
        AwayFor(away);
        log.Clear();
        Display();
        EXPECT_FALSE(view->IsScreenActive()) << away.count();
        EXPECT_FALSE(view->offerPending());
        EXPECT_TRUE(
            log.Contains("Wrong Time Time should be grater then the min offline time, "
                         "current time is ",
                         engine::LogLevel::Error));
        EXPECT_EQ(Text(view->finalCellsUserCanGetTextView), "0");
    }
    // The log is cleared in each round, so this looks at the second one, where the negative span
    // is written with its sign.
    EXPECT_TRUE(
        log.Contains("current time is -01:00:00 and Min tims is 60", engine::LogLevel::Error));
    // The buttons were not bound: a tap does nothing.
    view->spendDiamondAdAndGetMoreCellsView->onClick.Invoke();
    Frames(30);
    EXPECT_DOUBLE_EQ(Cells(), 1000);
}

TEST_F(OfflineEnergyViewTest, TheOfferIsCollectedOnceWhicheverPathsThePlayerUsesTogether) {
    // Twenty gems would pay for the offer twice, so a double charge would show as a balance of 0.
    Gems() = 20;
    AwayFor(90s);
    Display();
    // Close, the gem offer and the back key in the same moment, then everything again.
    for (int round = 0; round < 2; ++round) {
        view->OnCloseButtonClicked();
        view->OnDiamondSpendButtonClicked();
        Press(SDLK_ESCAPE);
        Frames(20);
    }
    // An advert reward that arrives after the offer has been collected must add nothing.
    view->OnVideoSuccessOffline();
    Frames(20);
    // The test leaves open which path wins. Either 10 gems are gone and three times the base, 27,
    // was added, or the gems are untouched and the base 9 was added; a mix of the two fails.
    const bool gemsPaid = Gems() == 10;
    EXPECT_TRUE(gemsPaid || Gems() == 20) << Gems();
    EXPECT_NEAR(Cells(), 1000 + (gemsPaid ? 27 : 9), 1e-4);
    EXPECT_FALSE(view->IsScreenActive());
    // The nutrition is paid once as well: 90 x 2 + 5 = 185, whichever path won.
    EXPECT_DOUBLE_EQ(database->nutritionValidation->currentNutrition.RealValue(), 90 * 2 + 5);
}

TEST_F(OfflineEnergyViewTest, TheBackKeyCollectsTheBaseAmountBeforeTheCloseButtonShows) {
    AwayFor(90s);
    Display();
    Press(SDLK_ESCAPE);
    Frames(20);
    EXPECT_NEAR(Cells(), 1009, 1e-4);
    EXPECT_FALSE(view->IsScreenActive());
    // Paid out up to now: the same run offers nothing more.
    EXPECT_FALSE(hub->ShouldINeedToDisplayOfflineCellGeneration());
}

// A pad player meets the card with the free collect in the ring once it shows: A collects
// the base amount, never the gem offer.
TEST_F(OfflineEnergyViewTest, OnceTheCollectButtonShowsAPressOfATakesTheBaseAmount) {
    AwayFor(90s);
    // Exactly enough for the gem offer, so if the press landed on that button the balance would
    // fall to 0.
    Gems() = 10;
    Display();
    Frames(200);  // the button shows after its wait, then grows in
    ASSERT_TRUE(view->closePopupButtonView->gameObject().activeSelf());
    EXPECT_EQ(eventSystem->selected(), &view->closePopupButtonView->gameObject());
    // Press and release are queued with a frame between them, so that the button is seen held
    // before it is let go.
    Queue(testing_support::SdlEvents::PadButton(true, SDL_CONTROLLER_BUTTON_A));
    Frames(1);
    Queue(testing_support::SdlEvents::PadButton(false, SDL_CONTROLLER_BUTTON_A));
    Frames(20);
    EXPECT_NEAR(Cells(), 1009, 1e-4);
    EXPECT_EQ(Gems(), 10);
    EXPECT_FALSE(view->IsScreenActive());
}

TEST_F(OfflineEnergyViewTest, TheGemOfferNeedsTenGems) {
    AwayFor(90s);
    Gems() = 9;
    Display();
    view->OnDiamondSpendButtonClicked();
    Frames(20);
    EXPECT_TRUE(log.Contains("Difference Gems: 1"));
    EXPECT_TRUE(log.Contains("HERE 1", engine::LogLevel::Error));
    EXPECT_EQ(Gems(), 9);
    EXPECT_DOUBLE_EQ(Cells(), 1000);
    // A refusal must leave the offer open, because the same view is used again below with enough
    // gems and then pays 3 x 9 = 27.
    EXPECT_TRUE(view->IsScreenActive());
    Gems() = 10;
    view->OnDiamondSpendButtonClicked();
    Frames(20);
    EXPECT_EQ(Gems(), 0);
    EXPECT_NEAR(Cells(), 1027, 1e-4);
}

TEST_F(OfflineEnergyViewTest, TheHubOffersTheScreenOncePerRunAndNotAfterAnAdvert) {
    AwayFor(90s);
    // This flag is static and outlives the view. While it is set, the hub's routine shows no
    // offer, and by the end of its wait it has cleared the flag.
    GameManager::RVShown = true;
    hub->StartCoroutine(hub->WaitForDisplayOfflineScreen());
    Frames(2);
    EXPECT_FALSE(view->IsScreenActive());
    Frames(130);
    EXPECT_FALSE(GameManager::RVShown);
    hub->OfferOfflineScreen();
    Frames(2);
    EXPECT_TRUE(view->IsScreenActive());
    view->OnVideoSuccessOffline();
    Frames(20);
    // Gives a fresh absence that is long enough to qualify, so the missing screen is due to the
    // offer already made in this run and not to too little time away.
    AwayFor(90s);
    hub->OfferOfflineScreen();
    Frames(2);
    EXPECT_FALSE(view->IsScreenActive());
}

}  // namespace
