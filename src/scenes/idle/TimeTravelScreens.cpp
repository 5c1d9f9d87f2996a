/*
 * Builds the cards of the time-travel shop and of its result out of UiKit pieces, and stores the
 * labels, buttons and panels they need in the view components on the same root. Build only
 * prepares the ground: two inactive parents and two templates go to the port, and no card exists
 * until a template is run on a root. The builders place and connect things but fill in no amounts,
 * so most value labels start empty or at "0". Positions are plain offsets from the card's edges,
 * which means that moving one piece does not push the others along.
 */
#include "scenes/idle/TimeTravelScreens.h"

#include <string>

#include "core/data/Constants.h"
#include "engine/object/GameObject.h"
#include "engine/object/Layers.h"
#include "engine/object/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScaleToFit.h"
#include "engine/ui/Text.h"
#include "idle/screens/IdleHub.h"
#include "idle/screens/TimeTravelStoreUI.h"
#include "idle/screens/TimeTravelView.h"
#include "idle/screens/TimeTraveledView.h"
#include "scenes/idle/TravelArt.h"
#include "scenes/ui/Brand.h"
#include "scenes/ui/UiKit.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::TextAnchor;
using engine::Transform;
using engine::Vector2;

// Anchors are fractions of the parent with y growing upwards, so kTop is the middle of the upper
// edge and a piece hung below it has a negative y offset.
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kTop{0.5f, 1};
constexpr Vector2 kBottom{0.5f, 0};
constexpr Vector2 kLeft{0, 0.5f};
constexpr Vector2 kRight{1, 0.5f};

// Places the template's root over the whole of its parent, on the UI layer.
void StretchRoot(GameObject& root) {
    root.layer = engine::Layers::UI;
    // A root that already has a RectTransform keeps the placement it came with; only a bare one is
    // stretched, with no margin.
    if (root.GetComponent<engine::RectTransform>() == nullptr)
        root.AddComponent<engine::RectTransform>().Stretch(0);
}

// A wide rounded button: an icon, a bold amount and a tag on the right ("FREE", "WATCH").
// Answers the amount's label.
engine::Text& WideOffer(Transform& parent, const char* name, Color color, Color tagColor,
                        const std::shared_ptr<const engine::Sprite>& icon, const char* tag,
                        Vector2 position, engine::Button*& button) {
    // The button is 170 high, so the corner radius of size.y / 2 is 85 and both ends become half
    // circles. Shadow and face share this size, which keeps their outlines the same.
    const Vector2 size{780, 170};
    GameObject& object = UiKit::Node(parent, name, kTop, size, position);
    UiKit::Shadow(object.transform(), kCentre, size, {}, size.y / 2, 10);
    auto& face = UiKit::Stretch(object.transform(), "Face").AddComponent<engine::Image>();
    face.color = color;
    face.cornerRadius = size.y / 2;
    button = &object.AddComponent<engine::Button>();
    // The Button sits on the outer object while its picture is the child Face, so the graphic has
    // to be named explicitly.
    button->targetGraphic = Ref<engine::Graphic>(face);
    auto& picture =
        UiKit::Box(object.transform(), "Icon", kLeft, {104, 104}, {100, 0}, Brand::white);
    picture.sprite = icon;
    // The icon and the tag chip take no raycasts, so a press on either is left to the face.
    picture.raycastTarget = false;
    engine::Text& amount = UiKit::Label(object.transform(), "", kLeft, {380, 120}, {360, 0},
                                        Brand::heading, Brand::white, TextAnchor::MiddleLeft, true);
    // The chip is centred 125 in from the right edge and is 210 wide, so it covers 550 to 760 of
    // the 780. The amount's box, centred at 360 and 380 wide, ends at that same 550; widening
    // either one makes them overlap.
    auto& chip =
        UiKit::Box(object.transform(), "Tag", kRight, {210, 104}, {-125, 0}, Brand::white, 52);
    chip.raycastTarget = false;
    UiKit::Label(chip.transform(), tag, kCentre, {200, 100}, {}, Brand::caption, tagColor,
                 TextAnchor::MiddleCenter, true);
    return amount;
}

// One paid offer: a soft row with the span and the cells it yields, and a gem-priced buy button.
ButtonInfo OfferRow(Transform& card, const ScreenArt& art, int index, float y) {
    // The struct gathers references to the parts that change later. The index only names the row,
    // while y alone decides where it stands.
    ButtonInfo info;
    auto& row = UiKit::Box(card, "Offer" + std::to_string(index), kTop, {800, 190}, {0, y},
                           Brand::field, 44);
    row.raycastTarget = false;
    Transform& r = row.transform();
    auto& clock = UiKit::Box(r, "Clock", kLeft, {92, 92}, {80, 0}, Brand::grape);
    clock.sprite = TravelArt::Stopwatch(128);
    clock.raycastTarget = false;
    info.Text = Ref<engine::Text>(UiKit::Label(r, "", kLeft, {420, 80}, {365, 34}, Brand::body,
                                               Brand::ink, TextAnchor::MiddleLeft, true));
    auto& cells = UiKit::Box(r, "Cells", kLeft, {52, 52}, {172, -40}, Brand::teal);
    cells.sprite = art.cells;
    cells.raycastTarget = false;
    info.unitsInfoText =
        Ref<engine::Text>(UiKit::Label(r, "", kLeft, {300, 60}, {352, -40}, Brand::body * 0.85f,
                                       Brand::tealDark, TextAnchor::MiddleLeft, true));
    engine::Button& buy =
        UiKit::Pill(r, "Buy", "0", kRight, {230, 116}, {-140, 0}, Brand::grape, art.gems, true);
    info.button = Ref<engine::Button>(buy);
    // Pill answers the button and not its text, so the price label has to be looked up among the
    // button's children.
    info.priceText = Ref<engine::Text>(TravelArt::LabelOf(buy));
    return info;
}

void BuildShop(GameObject& root, const ScreenArt& art) {
    StretchRoot(root);
    auto& view = root.AddComponent<TimeTravelView>();
    auto& store = root.AddComponent<TimeTravelStoreUI>();
    // The view and the store live on one root, and the view reaches the store through this
    // reference.
    view.timeTravelStoreUI = Ref<TimeTravelStoreUI>(store);
    view.contextGameObject = Ref<GameObject>(root);
    Transform& t = root.transform();
    UiKit::Backdrop(t);

    GameObject& card = UiKit::Card(t, "TimeTravelCard", kCentre, {920, 1340}, {0, -10});
    // The overhang belongs to the badge offset {0, 40} used just below; if the badge moves,
    // kBadgeOverhang has to follow.
    card.AddComponent<engine::ScaleToFit>().overhang = TravelArt::kBadgeOverhang;
    Transform& c = card.transform();
    TravelArt::Badge(c, TravelArt::Stopwatch(), Brand::grape, {0, 40});
    UiKit::Title(c, "TIME TRAVEL", kTop, {820, 110}, {0, -200}, Brand::title, Brand::ink,
                 Brand::mist);
    UiKit::Label(c, "Jump ahead and collect your cells now", kTop, {820, 60}, {0, -282},
                 Brand::caption, Brand::inkSoft, TextAnchor::MiddleCenter, true);
    view.closedButtonView = Ref<engine::Button>(
        UiKit::Round(c, "Close", art.close, {1, 1}, 110, {-80, -80}, Brand::coral, Brand::white));

    // The free use and, while it waits, the video offer in its place.
    engine::Button* free = nullptr;
    // This offer and the video offer share the place {0, -440}, so they must be moved together and
    // are meant to be seen one at a time.
    view.freeButtonpriceText =
        Ref<engine::Text>(WideOffer(c, "FreeTravel", Brand::sun, Brand::coral,
                                    TravelArt::Stopwatch(), "FREE", {0, -440}, free));
    // WideOffer sets the pointer before it returns, so the dereference has to stay in a statement
    // after that call.
    view.freeButtonView = Ref<engine::Button>(*free);
    engine::Button* large = nullptr;
    store.largeButton.priceText = Ref<engine::Text>(WideOffer(
        c, "VideoTravel", Brand::teal, Brand::tealDark, art.video, "WATCH", {0, -440}, large));
    store.largeButton.button = Ref<engine::Button>(*large);

    UiKit::Label(c, "OR SPEND GEMS", kTop, {820, 56}, {0, -585}, Brand::caption * 0.85f,
                 Brand::inkSoft, TextAnchor::MiddleCenter, true);
    // One row is made for each entry of TIME_TRAVEL_VALUE, in the same order, so buttonInfos[i]
    // belongs to value i. Rows are 190 high and 220 apart: the centres fall at -730, -950 and
    // -1170, and the third row ends 1265 below the top of the 1340 high card. A fourth, centred at
    // -1390, would hang out below it, so more entries need a taller card or a tighter step.
    for (int i = 0; i < static_cast<int>(Constants::TIME_TRAVEL_VALUE.size()); ++i)
        store.buttonInfos.push_back(OfferRow(c, art, i, -730 - static_cast<float>(i) * 220));
}

void BuildResult(GameObject& root, const ScreenArt& art) {
    StretchRoot(root);
    auto& view = root.AddComponent<TimeTraveledView>();
    view.contextGameObject = Ref<GameObject>(root);
    Transform& t = root.transform();
    UiKit::Backdrop(t);

    // While travelling: a dial that empties.
    GameObject& loading = UiKit::Stretch(t, "Loading");
    // The loading panel and the result panel are siblings under the root, each with its own card,
    // so one can be switched off without touching the other.
    GameObject& dialCard = UiKit::Card(loading.transform(), "LoadingCard", kCentre, {760, 800});
    // This card carries no badge, so it needs no overhang.
    dialCard.AddComponent<engine::ScaleToFit>();
    Transform& d = dialCard.transform();
    UiKit::Title(d, "TRAVELLING...", kTop, {700, 110}, {0, -120}, Brand::title, Brand::grape,
                 Brand::mist);
    auto& track = UiKit::Box(d, "Dial", kCentre, {400, 400}, {0, -20}, Brand::mist, 200);
    track.raycastTarget = false;
    // The fill has the track's full 400 and the hole on it is 300 in the card's own colour, so
    // what remains visible is a ring 50 wide. Each radius is half its box, which makes all three
    // discs round.
    auto& fill = UiKit::Box(track.transform(), "Fill", kCentre, {400, 400}, {}, Brand::grape, 200);
    fill.fillMethod = engine::FillMethod::Radial360;
    fill.raycastTarget = false;
    auto& hole = UiKit::Box(track.transform(), "Hole", kCentre, {300, 300}, {}, Brand::card, 150);
    hole.raycastTarget = false;
    auto& watch = UiKit::Box(hole.transform(), "Stopwatch", kCentre, {180, 180}, {}, Brand::grape);
    watch.sprite = TravelArt::Stopwatch();
    watch.raycastTarget = false;
    UiKit::Label(d, "Fast-forwarding your cells", kBottom, {700, 60}, {0, 90}, Brand::caption,
                 Brand::inkSoft, TextAnchor::MiddleCenter, true);
    view.timeTravelLoadingPopup = Ref<GameObject>(loading);
    // The view gets the fill and not the track, since the fill is the image set to Radial360.
    view.timeTravelEffectImage = Ref<engine::Image>(fill);

    // The result.
    GameObject& result = UiKit::Stretch(t, "Result");
    GameObject& card = UiKit::Card(result.transform(), "ResultCard", kCentre, {880, 960});
    card.AddComponent<engine::ScaleToFit>().overhang = TravelArt::kBadgeOverhang;
    Transform& c = card.transform();
    TravelArt::Badge(c, TravelArt::Stopwatch(), Brand::teal, {0, 40});
    UiKit::Title(c, "YOU TRAVELLED", kTop, {800, 110}, {0, -200}, Brand::title, Brand::ink,
                 Brand::mist);
    auto& span = UiKit::Box(c, "Span", kTop, {460, 100}, {0, -320}, Brand::field, 50);
    span.raycastTarget = false;
    view.timeTravelTimeText =
        Ref<engine::Text>(UiKit::Label(span.transform(), "", kCentre, {440, 96}, {}, Brand::heading,
                                       Brand::grape, TextAnchor::MiddleCenter, true));
    UiKit::Label(c, "and your cells grew by", kTop, {800, 60}, {0, -430}, Brand::caption,
                 Brand::inkSoft, TextAnchor::MiddleCenter, true);
    // The strip starts 480 below the card's top, 20 under the caption, whose 60 high box is
    // centred at 430.
    view.cellText = Ref<engine::Text>(TravelArt::Amount(c, art.cells, 480));
    view.okButtonView = Ref<engine::Button>(
        UiKit::Pill(c, "Ok", "GREAT!", kBottom, {480, 140}, {0, 120}, Brand::teal));
    view.timeTravelPopup = Ref<GameObject>(result);
    // The loading panel stays active and the result starts hidden, so a fresh view opens on the
    // dial.
    result.SetActive(false);
}

}  // namespace

engine::Prefab TimeTravelScreens::ShopTemplate(const ScreenArt& art) {
    // The lambda holds its own copy of the art, so the template can be run after the caller's
    // ScreenArt is gone.
    return engine::Prefab("TimeTravel", [art](GameObject& root) { BuildShop(root, art); });
}

engine::Prefab TimeTravelScreens::ResultTemplate(const ScreenArt& art) {
    return engine::Prefab("TimeTravelled", [art](GameObject& root) { BuildResult(root, art); });
}

void TimeTravelScreens::Build(Transform& canvas, const ScreenArt& art, IdleHub& port) {
    GameObject& shops = UiKit::Stretch(canvas, "TimeTravelParent");
    GameObject& results = UiKit::Stretch(canvas, "TimeTravelledParent");
    // Both parents start inactive, so whatever is made under them stays hidden until its parent is
    // switched on.
    shops.SetActive(false);
    results.SetActive(false);
    port.timeTravelParent = Ref<GameObject>(shops);
    port.timeTravelledParent = Ref<GameObject>(results);
    port.timeTravelTemplate = ShopTemplate(art);
    port.timeTravelledTemplate = ResultTemplate(art);
}

}  // namespace scenes
