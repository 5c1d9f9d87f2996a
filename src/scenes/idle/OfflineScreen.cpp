/*
 * Builds the popup that greets a returning player: a card with the time away, the cells gained,
 * two offers for a larger gain and a button to collect the plain amount. Build runs once from top
 * to bottom and gives the OfflineEnergyView Refs to the texts and buttons that change or are
 * pressed. It computes no reward itself; the numbers written here are starting texts. The finished
 * screen is left hidden.
 */
#include "scenes/idle/OfflineScreen.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScaleToFit.h"
#include "engine/ui/Text.h"
#include "idle/screens/IdleHub.h"
#include "idle/screens/OfflineEnergyView.h"
#include "scenes/idle/TravelArt.h"
#include "scenes/ui/Brand.h"
#include "scenes/ui/UiKit.h"
#include "screens/manager/UScreenBaseAnimation.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::TextAnchor;
using engine::Transform;
using engine::Vector2;

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kTop{0.5f, 1};
constexpr Vector2 kBottom{0.5f, 0};

}  // namespace

void OfflineScreen::Build(Transform& manager, const ScreenArt& art, const Ref<IdleHub>& port) {
    // Hidden once its content is built, below.
    auto [view, root] =
        UiKit::Screen<OfflineEnergyView>(manager, "OfflineEnergy", port, /*shown=*/true);
    Transform& r = root.transform();
    UiKit::Backdrop(r);

    GameObject& card = UiKit::Card(r, "OfflineCard", kCentre, {920, 1220}, {0, -20});
    // The badge stands out above the card's top edge, so the fit is told about the extra height;
    // judged by the card alone, the badge could end up outside the screen.
    card.AddComponent<engine::ScaleToFit>().overhang = TravelArt::kBadgeOverhang;
    Transform& c = card.transform();
    // A badge over the card's top edge.
    TravelArt::Badge(c, art.cells, Brand::teal, {0, 40});
    UiKit::Title(c, "WELCOME BACK!", kTop, {840, 110}, {0, -200}, Brand::title, Brand::ink,
                 Brand::mist);
    UiKit::Label(c, "You were away for", kTop, {840, 60}, {0, -285}, Brand::caption, Brand::inkSoft,
                 TextAnchor::MiddleCenter, true);
    auto& timePill = UiKit::Box(c, "AwayTime", kTop, {460, 100}, {0, -370}, Brand::field, 50);
    timePill.raycastTarget = false;
    // Given to the view as the text alone; the pill around it is decoration and takes no touches.
    view.offlineTimeTextView = Ref<engine::Text>(
        UiKit::Label(timePill.transform(), "0m 0s", kCentre, {440, 96}, {}, Brand::heading,
                     Brand::grape, TextAnchor::MiddleCenter, true));

    UiKit::Label(c, "Your cells kept growing", kTop, {840, 60}, {0, -470}, Brand::caption,
                 Brand::inkSoft, TextAnchor::MiddleCenter, true);
    view.finalCellsUserCanGetTextView = Ref<engine::Text>(TravelArt::Amount(c, art.cells, 500));

    // The two bigger offers side by side, each with what it costs under it.
    engine::Button& video = UiKit::Pill(c, "WatchAd", "Get 2x", kCentre, {390, 140}, {-210, -215},
                                        Brand::teal, art.video, true);
    view.watchAdAndGetMoreCellsView = Ref<engine::Button>(video);
    // UiKit::Pill returns the button, so LabelOf fetches the caption from it, which lets the view
    // change the "Get 2x" wording.
    view.adButtonTextView1 = Ref<engine::Text>(TravelArt::LabelOf(video));
    UiKit::Label(c, "Watch a video", kCentre, {390, 56}, {-210, -320}, Brand::caption * 0.85f,
                 Brand::inkSoft, TextAnchor::MiddleCenter, true);
    engine::Button& gems = UiKit::Pill(c, "SpendGems", "Get 3x", kCentre, {390, 140}, {210, -215},
                                       Brand::grape, art.gems, true);
    view.spendDiamondAdAndGetMoreCellsView = Ref<engine::Button>(gems);
    view.diamondButtonTextView1 = Ref<engine::Text>(TravelArt::LabelOf(gems));
    // Level with "Watch a video" under the other offer, both at -320. The buttons mirror each
    // other at 210 from the middle, which leaves 420 - 390 = 30 between them.
    view.diamondCountTextView =
        Ref<engine::Text>(TravelArt::PriceTag(c, art.gems, "10", {210, -320}));

    // Collecting the base amount: shown after a short wait.
    engine::Button& close =
        UiKit::Pill(c, "Collect", "COLLECT", kBottom, {520, 130}, {0, 90}, Brand::inkSoft);
    view.closePopupButtonView = Ref<engine::Button>(close);
    // Hidden separately from the root: showing the screen does not bring this button back, it has
    // to be activated by itself through closePopupButtonView.
    close.gameObject().SetActive(false);
    root.SetActive(false);
}

}  // namespace scenes
