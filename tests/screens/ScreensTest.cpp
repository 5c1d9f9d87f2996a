/*
 * Checks the popup and the cleaning of player names against the game's own screens, built without
 * a hub. The popup tests mostly follow one path: display a panel, call a button's handler
 * directly, then step 20 frames so that the action after the pop has run. What happens at the
 * click and what happens after the pop are checked apart. All of them share one PopupView, found
 * through the registry after the screens are built.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/log/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/GameScreens.h"
#include "screens/MainScreenView.h"
#include "screens/PopupView.h"
#include "screens/ScreenHub.h"
#include "screens/manager/UIManager.h"
#include "support/UiFixture.h"

namespace {

using UIScreenManager::UIManager;

TEST(MainScreenNameTest, NamesAreTrimmedCutAtTwelveCodePointsAndKeptAsPlainText) {
    struct Case {
        std::string typed, stored;
    };
    // "Bartholomew the Great" cut at twelve leaves a trailing space, so the stored name shows that
    // trimming also follows the cut. Length counts code points: ë takes two bytes in UTF-8, so a
    // cut at twelve bytes would keep six of them. The byte 0xFF can't occur in UTF-8 and is
    // dropped. It is joined to "Byte" at run time because a hex escape would otherwise take in the
    // B as another digit.
    for (const Case& c :
         {Case{"Zoë", "Zoë"}, Case{"  Ann  ", "Ann"}, Case{"Bartholomew the Great", "Bartholomew"},
          Case{"ëëëëëëëëëëëëëë", "ëëëëëëëëëëëë"}, Case{"<size=900>", "<size=900>"},
          Case{std::string("Bad\xFF") + "Byte", "BadByte"}, Case{"   ", ""}})
        EXPECT_EQ(MainScreenView::CleanName(c.typed), c.stored) << c.typed;
}

// The game's own screens, built as the game scene builds them, without a hub.
class ScreensTest : public testing_support::UiFixture {
protected:
    ScreensTest() {
        engine::Debug::UseNoSink();
        // The last argument is an empty hub reference, so the popup has to work with no hub to
        // call.
        scenes::GameScreens::Build(canvas->gameObject().transform(), scenes::ScreenArt::Draw(), {},
                                   {});
        UIManager::Init(scene());
        popup = UIManager::GetScreen<PopupView>();
    }
    ~ScreensTest() override { engine::Debug::UseStderr(); }
    // Reads the button's own flag only. A button inside a hidden panel can still count as on.
    static bool On(const engine::Ref<engine::Button>& b) { return b->gameObject().activeSelf(); }

    engine::LogCapture log;
    PopupView* popup = nullptr;
};

TEST_F(ScreensTest, TheGeneralPanelShowsOkAloneOrYesAndNoAndNeverItsTitle) {
    ASSERT_NE(popup, nullptr);
    popup->DisplayPopup("Splotchly", "Coming soon", true);
    EXPECT_TRUE(popup->IsScreenActive());
    EXPECT_TRUE(On(popup->okButton));
    EXPECT_FALSE(On(popup->yesButton) || On(popup->noButton));
    // The title stays hidden even though DisplayPopup was given one.
    EXPECT_FALSE(popup->titleText->gameObject().activeSelf());
    EXPECT_EQ(popup->detailText->text, "Coming soon");
    // The last argument picks the buttons: true shows Ok alone, false shows Yes and No. Displaying
    // again must also turn off the button left on by the call before.
    popup->DisplayPopup("Splotchly", "Do you really want to exit the game?", false);
    EXPECT_FALSE(On(popup->okButton));
    EXPECT_TRUE(On(popup->yesButton) && On(popup->noButton));
    // The coins form always asks, and the info form has no button.
    popup->DisplayCoinsPopup("Gems?", true);
    EXPECT_TRUE(On(popup->yesButton) && !On(popup->okButton));
    popup->DisplayInfoPopup("", "Wait");
    EXPECT_FALSE(On(popup->okButton) || On(popup->yesButton) || On(popup->noButton));
}

TEST_F(ScreensTest, RateYesLeadsToTheFiveStarPanelWhichYesCloses) {
    popup->DisplayRatePopup("");
    EXPECT_EQ(popup->rateTextView->text, "Do you like\nSplotchly ?");
    popup->OnRateYesButtonClicked();
    // The change of panel waits for the pop, so it can't be checked straight after the handler.
    Frames(20);
    // The screen stays active while one panel replaces the other. Only the answer on the five star
    // panel closes it.
    EXPECT_TRUE(popup->IsScreenActive());
    EXPECT_TRUE(popup->fiveStarPopup->activeSelf());
    EXPECT_FALSE(popup->ratePopup->activeSelf());
    popup->OnFiveStarYesButtonClicked();
    Frames(20);
    EXPECT_FALSE(popup->IsScreenActive());
    EXPECT_FALSE(popup->fiveStarPopup->activeSelf());
}

TEST_F(ScreensTest, EachButtonLogsItsLinesTheUnitsPairSwapped) {
    struct Case {
        // Takes the popup as a parameter so the table can hold plain lambdas that capture nothing.
        std::function<void(PopupView&)> handler;
        const char* atClick;
        const char* afterPop;  // empty: none
    };
    const Case cases[] = {
        {[](PopupView& p) { p.OnOkButtonClicked(); }, "Ok Button Clicked...!!!",
         "OK Button Action"},
        {[](PopupView& p) { p.OnNoButtonClicked(); }, "No Button Clicked...!!!",
         "NO Button Action"},
        {[](PopupView& p) { p.OnDiamondStoreButtonClicked(); },
         "Diamonds Store Button Clicked...!!!", ""},
        {[](PopupView& p) { p.OnDiamondStoreCloseButtonClicked(); },
         "Diamonds Store Close Button Clicked...!!!", "Diamonds Store Close Button Clicked...!!!"},
        {[](PopupView& p) { p.OnUnitsStoreButtonClicked(); },
         "Units Store Close Button Clicked...!!!", ""},
        {[](PopupView& p) { p.OnUnitsStoreCloseButtonClicked(); },
         "Units Store Button Clicked...!!!", "Units Store Button Clicked...!!!"},
        {[](PopupView& p) { p.OnRateNoButtonClicked(); }, "Rate No Button Clicked...!!!",
         "Rate No Button Clicked...!!!"},
        {[](PopupView& p) { p.OnFiveStarNoButtonClicked(); }, "Five Star No Button Clicked...!!!",
         "Five Star No Button Clicked...!!!"},
    };
    for (const Case& c : cases) {
        popup->DisplayPopup("", "", true);
        // Cleared after the popup is displayed, so only lines from the handler are counted.
        log.Clear();
        c.handler(*popup);
        // Exactly one line before any frame runs, which shows that the second line waits for the
        // pop. The assertion also guards the index below.
        ASSERT_EQ(log.Lines().size(), 1u) << c.atClick;
        EXPECT_EQ(log.Lines()[0].text, c.atClick);
        Frames(20);
        // Looks at the first character, so an empty text means no second line. Ok goes from one
        // line to two, while the diamond store button stays at one.
        if (*c.afterPop != 0) {
            ASSERT_EQ(log.Lines().size(), 2u) << c.atClick;
            EXPECT_EQ(log.Lines()[1].text, c.afterPop);
        } else {
            EXPECT_EQ(log.Lines().size(), 1u) << c.atClick;
        }
    }
}

TEST_F(ScreensTest, NoClearsTheExitRequestAndYesWithoutOneOnlyHides) {
    // A static flag, so it outlives the fixture. The No step below clears it again, which also
    // keeps it from reaching other tests.
    ScreenHub::exitFromGame = true;
    popup->DisplayPopup("", "", false);
    popup->OnNoButtonClicked();
    Frames(20);
    EXPECT_FALSE(ScreenHub::exitFromGame);
    popup->DisplayPopup("", "", false);
    // This half relies on the No above having cleared the flag. With no exit request pending, Yes
    // closes the popup and must neither ask the engine to quit nor log that it did.
    popup->OnYesButtonClicked();
    Frames(20);
    EXPECT_FALSE(engine.quitRequested());
    EXPECT_FALSE(popup->IsScreenActive());
    EXPECT_FALSE(log.Contains("Quit From Application"));
}

}  // namespace
