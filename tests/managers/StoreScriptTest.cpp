/*
 * Checks what the store script asks of the platform: shares, opened pages, support mail and
 * keeping the screen awake, along with its pools of random numbers. Operations that need a network
 * ask for reachability first and, without it, show a popup and do nothing else. The recorder
 * supplies the device's answers and lists the requests, while the popup callback is replaced by
 * one that fills a list. One table of operations serves both the offline and the online test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "core/data/Constants.h"
#include "engine/log/Debug.h"
#include "engine/platform/Platform.h"
#include "engine/render/Texture.h"
#include "managers/store/NativeSharing.h"
#include "managers/store/StoreScript.h"
#include "support/EngineFixture.h"
#include "support/RecordingPlatform.h"

namespace {

using engine::NetworkReachability;

struct Popup {
    std::string title, content;
    bool single = false;
};

class StoreScriptTest : public testing_support::EngineFixture {
protected:
    StoreScriptTest() : device(testing_support::RecordingPlatform::Install(engine.platform())) {
        store = &Make("StoreScript").AddComponent<StoreScript>();
        // Captures the fixture, so popups shown by the script land in its own list.
        store->popupScreen = [this](const std::string& t, const std::string& c, bool single) {
            popups.push_back({t, c, single});
        };
        Frames(1);
        // The frame above ran the script's start, which makes a request of its own; clearing lets
        // each test count from zero.
        device->calls.clear();
    }
    std::shared_ptr<testing_support::RecordingPlatform> device;
    StoreScript* store = nullptr;
    std::vector<Popup> popups;
};

std::string ShareText() {
    return "To be expert in paint, Play Splotchly!\n" + Constants::APPLICATION_URL_ANDROID;
}

struct Operation {
    const char* name;
    std::function<void(StoreScript&)> run;
    // Only the beginning of the recorded call, since the rest can vary, as with the support mail.
    std::string request;  // the one request it makes with a network
};

// Built on each call, so the addresses in Constants are read while a test runs and not during
// static initialisation.
std::vector<Operation> CheckedOperations() {
    return {
        {"SocialSharing", [](StoreScript& s) { s.SocialSharing(); }, "ShareText"},
        {"SocialSharing(score)", [](StoreScript& s) { s.SocialSharing("I painted 12 houses"); },
         "ShareText"},
        {"ReviewGame", [](StoreScript& s) { s.ReviewGame(); },
         "OpenUrl " + Constants::APPLICATION_URL_ANDROID},
        {"PrivacyPolicy", [](StoreScript& s) { s.PrivacyPolicy(); },
         "OpenUrl " + Constants::PRIVACY_POLICY},
        {"Help", [](StoreScript& s) { s.Help(); }, "OpenUrl " + Constants::HELP_URL},
        {"SocialMediaPage", [](StoreScript& s) { s.SocialMediaPage("https://example.org/p"); },
         "OpenUrl https://example.org/p"},
        {"OpenUrlPage", [](StoreScript& s) { s.OpenUrlPage("https://example.org/q"); },
         "OpenUrl https://example.org/q"},
        {"Support", [](StoreScript& s) { s.Support(); }, "OpenUrl mailto:"},
    };
}

TEST_F(StoreScriptTest, WithoutNetworkEveryCheckedOperationShowsThePopupAndNothingElse) {
    device->reachabilityAnswer = NetworkReachability::NotReachable;
    for (const Operation& op : CheckedOperations()) {
        popups.clear();
        engine::LogCapture log;
        op.run(*store);
        EXPECT_TRUE(device->calls.empty()) << op.name;
        // These operations log a line when they go ahead, so an empty log shows that the network
        // check comes before it.
        EXPECT_TRUE(log.Lines().empty()) << op.name;
        ASSERT_EQ(popups.size(), 1u) << op.name;
        EXPECT_EQ(popups[0].title, "Splotchly");
        EXPECT_EQ(popups[0].content, "\nPlease connect to internet\n");
        EXPECT_TRUE(popups[0].single);
    }
    // Winning a fifth level still opens the store page.
    store->AskGameReview();
    // The eight refused operations left the list empty, so this is the only request; asking for a
    // review skips the network check.
    EXPECT_EQ(device->calls,
              std::vector<std::string>{"OpenUrl " + Constants::APPLICATION_URL_ANDROID});
}

TEST_F(StoreScriptTest, WithEitherNetworkEachOperationMakesItsOneRequest) {
    for (auto reach : {NetworkReachability::ReachableViaCarrierDataNetwork,
                       NetworkReachability::ReachableViaLocalAreaNetwork}) {
        device->reachabilityAnswer = reach;
        for (const Operation& op : CheckedOperations()) {
            // Cleared for each operation, so the count of one belongs to it alone.
            device->calls.clear();
            op.run(*store);
            ASSERT_EQ(device->calls.size(), 1u) << op.name;
            // rfind from position 0 can match only at the very start, which makes this a prefix
            // test.
            EXPECT_EQ(device->calls[0].rfind(op.request, 0), 0u)
                << op.name << ": " << device->calls[0];
        }
    }
    // Covers eight operations on both kinds of network.
    EXPECT_TRUE(popups.empty());
}

TEST_F(StoreScriptTest, SharingSendsTheGameTextWithSubjectAndChooser) {
    engine::LogCapture log;
    store->SocialSharing();
    store->SocialSharing("I painted 12 houses");
    ASSERT_EQ(device->sharedTexts.size(), 2u);
    EXPECT_EQ(device->sharedTexts[0].text, ShareText());
    EXPECT_EQ(device->sharedTexts[0].subject, "Splotchly - Support Request");
    EXPECT_EQ(device->sharedTexts[0].chooserTitle, "Share on");
    // A score message replaces the standard sentence, but the store address still follows on a new
    // line.
    EXPECT_EQ(device->sharedTexts[1].text,
              "I painted 12 houses\n" + Constants::APPLICATION_URL_ANDROID);
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].text, "Share Message");
    EXPECT_EQ(log.Lines()[1].text, "Share Score");
}

TEST_F(StoreScriptTest, WithoutAShareSheetTheShareIsLoggedAndStillHandedOver) {
    // Without a share sheet the text is also logged, and the request must reach the platform all
    // the same.
    device->shareSheet = false;
    engine::LogCapture log;
    NativeSharing::ShareText(engine.platform(), "hello", "subj", "Share on");
    EXPECT_TRUE(log.Contains("Sharing => hello, subj , Share on"));
    EXPECT_EQ(device->Count("ShareText"), 1);
    // One pixel, so four bytes of RGBA.
    engine::Texture picture{.width = 1, .height = 1, .rgba = {1, 2, 3, 255}};
    NativeSharing::ShareImage(engine.platform(), "look", "subj", "Share on", picture, "house");
    ASSERT_EQ(device->sharedImages.size(), 1u);
    EXPECT_EQ(device->sharedImages[0].text, "look");
    EXPECT_EQ(device->calls.back(), "ShareImage house");
}

TEST_F(StoreScriptTest, SupportMailEscapesEveryPartByteByByte) {
    // The plus sign has to arrive as %2B, because some readers take a bare plus in a query for a
    // space.
    device->versionAnswer = "2.0+beta";
    device->typeAnswer = engine::DeviceType::Handheld;
    // The last two bytes are one accented letter in UTF-8 and come out as %C3%A9. An unescaped
    // ampersand would begin a new mail field, and a hash sign would end the query.
    device->modelAnswer = "A&B #1?\xC3\xA9";  // outside input: must stay inside the body
    engine::LogCapture log;
    store->Support();
    EXPECT_TRUE(log.Contains("Open Support"));
    ASSERT_EQ(device->openedUrls.size(), 1u);
    EXPECT_EQ(
        device->openedUrls[0],
        "mailto:" + Constants::SUPPORT_MAIL +
            "?subject=Splotchly%20-%20Support%20Request"
            "&body=Hi%2C%0A%0AApp%20Version%3A%202.0%2Bbeta%0ADevice%20Type%3A%20Handheld%2C%20"
            "A%26B%20%231%3F%C3%A9");
}

TEST_F(StoreScriptTest, StartKeepsTheScreenAwake) {
    // A new recorder takes over from the fixture's, so it sees only the start of the second
    // script.
    auto fresh = testing_support::RecordingPlatform::Install(engine.platform());
    Make("Another").AddComponent<StoreScript>();
    Frames(1);
    EXPECT_EQ(fresh->keepAwake, std::vector<bool>{true});
}

TEST_F(StoreScriptTest, ThePoolDealsEveryNumberOnceThenDealsAgain) {
    // The upper bound is excluded: 0 to 3 deals 0, 1 and 2, and the colour pool of 5 to 7 deals 5
    // and 6.
    store->FillRandom(0, 3);
    store->FillRandomColor(5, 7);
    // The second and third rounds prove that a used-up pool fills itself again from its range.
    for (int round = 0; round < 3; ++round) {
        // A multiset keeps duplicates, so dealing 0, 0 and 2 would fail where a comparison of
        // sorted numbers is needed, whatever the order dealt.
        std::multiset<int> dealt, colours;
        for (int i = 0; i < 3; ++i) dealt.insert(store->GetRandom());
        for (int i = 0; i < 2; ++i) colours.insert(store->GetRandomColor());
        EXPECT_EQ(dealt, (std::multiset<int>{0, 1, 2}));
        EXPECT_EQ(colours, (std::multiset<int>{5, 6}));
    }
    store->FillRandom(4, 4);  // empty range
    // Removes what is left to deal, so the next call has neither a stock nor a range to refill
    // from; it returns 0 and logs an error.
    store->tempValList.clear();
    engine::LogCapture log;
    EXPECT_EQ(store->GetRandom(), 0);
    EXPECT_TRUE(log.Contains("empty pool", engine::LogLevel::Error));
}

}  // namespace
