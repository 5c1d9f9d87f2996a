/*
 * Opens the time travel shop through the idle screens fixture, takes free or paid travels, and
 * checks the cells, gems, stored data and screens that follow. A travel grants its cells and saves
 * at the tap; the result screen then loads under its own parent and only waits to be closed. Tests
 * therefore check the money soon after a tap and run many more frames before counting shop or
 * result objects. They reach the result through the port's reference, which goes empty before the
 * object itself has left its parent.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/data/Constants.h"
#include "core/data/DataManager.h"
#include "core/data/DateText.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "idle/screens/TimeTravelStoreUI.h"
#include "idle/screens/TimeTravelView.h"
#include "idle/screens/TimeTraveledView.h"
#include "support/IdleScreensFixture.h"

namespace {

using namespace std::chrono_literals;

class TimeTravelViewTest : public testing_support::IdleScreensFixture {
protected:
    TimeTravelViewTest() {
        // These two numbers carry the sums below: a travel of N seconds adds 10 * N cells to the
        // 1000 held, so the free 200 seconds end at 3000.
        Earn(10);
        database->totalUserCells = IdleCurrency(1000);
    }
    TimeTravelView& Open() {
        TimeTravelView* shop = TimeTravelView::Open(*port);
        EXPECT_NE(shop, nullptr);
        return *shop;
    }
    // A missing button counts as hidden, because the reference is tested before its object is
    // read.
    static bool On(const engine::Ref<engine::Button>& b) {
        return b && b->gameObject().activeSelf();
    }
    bool FreeShown(TimeTravelView& shop) const { return On(shop.freeButtonView); }
    bool LargeShown(TimeTravelView& shop) const {
        return On(shop.timeTravelStoreUI->largeButton.button);
    }
    // Counts the objects under the shop's parent, so a closed shop still counts until it is
    // destroyed; run frames before expecting 0.
    std::size_t Shops() const { return port->timeTravelParent->transform().childCount(); }
    // What a killed game would find in storage.
    double CellsOnDisk() const {
        // Parses the stored text instead of asking the database, so a grant held only in memory
        // would not show here.
        IdleCurrency cells;
        cells.SetValueFromString(store.OnDisk()->GetString(GameDatabase::USER_TOTAL_CELL));
        return cells.RealValue();
    }
};

TEST_F(TimeTravelViewTest, TheShopShowsTheFreeUseOnFirstOpeningAndEveryOffer) {
    TimeTravelView& shop = Open();
    EXPECT_TRUE(FreeShown(shop));
    // The large button takes the place of the free one: it stays hidden while the free use is on
    // offer and shows once that is spent.
    EXPECT_FALSE(LargeShown(shop));
    EXPECT_EQ(shop.freeButtonpriceText->text, "+200 SECS");
    const auto& offers = shop.timeTravelStoreUI->buttonInfos;
    // Has to stop the test on a mismatch, as the loop indexes three-entry arrays by the number of
    // offers.
    ASSERT_EQ(offers.size(), 3u);
    const char* spans[] = {"+1000 SECS", "+5000 SECS", "+12k SECS"};
    const char* prices[] = {"15", "50", "80"};
    // Each amount is the span times the earning of 10: 1000 seconds give 10K and 12000 give 120K.
    const char* units[] = {"10K", "50K", "120K"};
    for (std::size_t i = 0; i < offers.size(); ++i) {
        EXPECT_EQ(offers[i].Text->text, spans[i]);
        EXPECT_EQ(offers[i].priceText->text, prices[i]);
        EXPECT_EQ(offers[i].unitsInfoText->text, units[i]);
    }
}

TEST_F(TimeTravelViewTest, ADoubleTapOnTheTimeTravelButtonOpensOneShop) {
    TimeTravelView& first = Open();
    // Comparing addresses shows that the second call hands back the open shop rather than building
    // another.
    EXPECT_EQ(&Open(), &first);
    Frames(2);
    EXPECT_EQ(Shops(), 1u);
}

TEST_F(TimeTravelViewTest, TheFreeUseGrantsOnceAndComesBackADayLater) {
    TimeTravelView& shop = Open();
    shop.OnTutorialFreeTimeTravelButtonClicked();
    // Two taps in one frame and a third two frames later must still make one grant; a second one
    // would leave 5000 cells instead of 3000.
    shop.OnTutorialFreeTimeTravelButtonClicked();
    Frames(2);
    shop.OnTutorialFreeTimeTravelButtonClicked();
    Frames(20);
    EXPECT_DOUBLE_EQ(Cells(), 1000 + 10 * 200);
    // Granted and saved with the date that ends the free use, before any confirmation.
    EXPECT_DOUBLE_EQ(CellsOnDisk(), 3000);
    const auto next =
        DateText::ParseUniversal(store.OnDisk()->GetString(Constants::FREE_TIMETRAVEL_TIME));
    ASSERT_TRUE(next.has_value());
    // 84600 seconds are 23 hours 30 minutes. The expected value is floored because the stored text
    // is compared in whole seconds.
    EXPECT_EQ(*next, std::chrono::floor<std::chrono::seconds>(WallClock::UtcNow() + 84600s));
    EXPECT_EQ(port->timeTravelledParent->transform().childCount(), 1u);

    Frames(200);  // the shop is gone; the result waits for its confirmation
    TimeTravelView& again = Open();
    EXPECT_FALSE(FreeShown(again));
    EXPECT_TRUE(LargeShown(again));
    // Close this shop first, or the Open below would return it with the buttons it already shows.
    again.ClosedPopup();
    Frames(200);
    Later(84600s + 1s);
    EXPECT_TRUE(FreeShown(Open()));
}

// The shop opens with the free travel in the ring: Return takes it, and the result that
// follows opens with its OK there, which the next Return confirms.
TEST_F(TimeTravelViewTest, ReturnTakesTheFreeTravelAndConfirmsItsResult) {
    // Enough for the dearest offer, so the unchanged gems further down prove that Return took the
    // free travel and not a paid one.
    Gems() = 80;
    TimeTravelView& shop = Open();
    EXPECT_EQ(eventSystem->selected(), &shop.freeButtonView->gameObject());
    Press(SDLK_RETURN);
    Frames(20);
    EXPECT_DOUBLE_EQ(Cells(), 1000 + 10 * 200);
    EXPECT_EQ(Gems(), 80);
    Frames(200);  // the loading popup, then the result
    ASSERT_TRUE(port->timeTravelledScript);
    EXPECT_EQ(eventSystem->selected(), &port->timeTravelledScript->okButtonView->gameObject());
    Press(SDLK_RETURN);
    Frames(60);
    EXPECT_EQ(port->timeTravelledParent->transform().childCount(), 0u);
}

TEST_F(TimeTravelViewTest, APaidOfferNeedsItsPriceAndGrantsAndSavesAtOnce) {
    // One gem short of the first offer's 15, which is the difference the log must report.
    Gems() = 14;
    TimeTravelView& shop = Open();
    shop.OnTimeTravelButtonClicked(0);
    Frames(2);
    EXPECT_TRUE(log.Contains("Difference Gems: 1"));
    EXPECT_EQ(Gems(), 14);
    EXPECT_DOUBLE_EQ(Cells(), 1000);
    EXPECT_TRUE(shop.IsScreenActive());
    EXPECT_FALSE(port->timeTravelledScript);

    // Covers two purchases at 15, so a second tap that got through would show as 0 gems and 21000
    // cells.
    Gems() = 30;
    shop.OnTimeTravelButtonClicked(0);
    shop.OnTimeTravelButtonClicked(0);  // the offers have no pop: a double tap lands twice
    Frames(2);
    EXPECT_EQ(Gems(), 15);
    EXPECT_DOUBLE_EQ(Cells(), 1000 + 10 * 1000);
    // Quitting before OK loses nothing: the gems paid and the cells bought are both on disk.
    auto disk = store.OnDisk();
    EXPECT_NE(disk->GetString("gameData").find("\"userGems\":15"), std::string::npos);
    EXPECT_DOUBLE_EQ(CellsOnDisk(), 11000);
}

TEST_F(TimeTravelViewTest, TheResultLoadsForTwoSecondsThenShowsTheSpanAndTheCells) {
    Gems() = 50;
    Open().OnTimeTravelButtonClicked(1);
    // Read without running a frame: the result already exists when the purchase call returns.
    TimeTraveledView* result = port->timeTravelledScript.Get();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->timeTravelLoadingPopup->activeSelf());
    EXPECT_FALSE(result->timeTravelPopup->activeSelf());
    // 5000 seconds are 1 hour, 23 minutes and 20 seconds.
    EXPECT_EQ(result->timeTravelTimeText->text, "01:23:20");
    EXPECT_EQ(result->cellText->text, "50K");
    Frames(60);
    // Sixty frames count as one second, so the ring has lost 1 / 1.98 of its fill and about 0.495
    // is left. The tolerance is worth roughly two frames.
    EXPECT_NEAR(result->timeTravelEffectImage->fillAmount(), 1 - 1 / 1.98f, 0.02f);
    // Brings the total to 125 frames, just past the two seconds of loading.
    Frames(65);
    EXPECT_FALSE(result->timeTravelLoadingPopup->activeSelf());
    EXPECT_TRUE(result->timeTravelPopup->activeSelf());
    EXPECT_FLOAT_EQ(result->timeTravelEffectImage->fillAmount(), 0);
    result->OkButtonClicked();
    result->OkButtonClicked();
    Frames(20);
    EXPECT_FALSE(port->timeTravelledScript);
    EXPECT_DOUBLE_EQ(Cells(), 1000 + 10 * 5000);
    Frames(40);
    EXPECT_EQ(port->timeTravelledParent->transform().childCount(), 0u);
}

TEST_F(TimeTravelViewTest, TheBackKeyDuringTheLoadingClosesTheResultSafely) {
    Gems() = 15;
    Open().OnTimeTravelButtonClicked(0);
    // Ten frames are well inside the loading, so the key arrives before the OK button's popup is
    // up.
    Frames(10);
    Press(SDLK_ESCAPE);
    Frames(20);
    EXPECT_FALSE(port->timeTravelledScript);
    // The loading's end and the shop's destruction come after the result has gone.
    Frames(200);
    EXPECT_EQ(port->timeTravelledParent->transform().childCount(), 0u);
    EXPECT_EQ(Shops(), 0u);
    EXPECT_DOUBLE_EQ(Cells(), 11000);
}

TEST_F(TimeTravelViewTest, AnUnreadableFreeDateCountsAsAvailableIsLoggedOnceAndRewritten) {
    DataManager::SetString(Constants::FREE_TIMETRAVEL_TIME, "sometime next week");
    TimeTravelView& shop = Open();
    EXPECT_TRUE(FreeShown(shop));
    Frames(5);
    // Counted after several frames, so a message repeated on each frame would be caught.
    EXPECT_EQ(log.Count("Unreadable Free_TimeTravel_Time", engine::LogLevel::Error), 1);
    EXPECT_TRUE(DateText::ParseUniversal(DataManager::GetString(Constants::FREE_TIMETRAVEL_TIME)));
    EXPECT_TRUE(log.Contains("Available Free Power", engine::LogLevel::Error));
    shop.OnTutorialFreeTimeTravelButtonClicked();
    Frames(20);
    EXPECT_DOUBLE_EQ(Cells(), 3000);
}

}  // namespace
