#include "scenes/ResultScreens.h"

#include <cmath>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/ui/Brand.h"
#include "scenes/ui/FitInside.h"
#include "scenes/ui/PopIn.h"
#include "scenes/ui/UiKit.h"
#include "screens/LevelCompleteView.h"
#include "screens/LevelFailedView.h"
#include "screens/ScreenHub.h"
#include "screens/manager/UScreenBaseAnimation.h"

namespace scenes {
namespace {

using engine::Button;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Ref;
using engine::Text;
using engine::TextAnchor;
using engine::Transform;
using engine::Vector2;

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kTop{0.5f, 1};
// Width of the cards' buttons.
constexpr float kButtonWidth = 700;

template <class T>
Ref<T> RefOf(T& t) {
    return Ref<T>(t);
}

// The screen's dim layer and card under its root (content goes under the card, placed from
// its top edge). `lift` raises the card above the middle of the screen; `crown` is how far
// its badge or stars rise above its top edge.
GameObject& Card(GameObject& root, const std::string& name, float height, float lift, float crown) {
    UiKit::Backdrop(root.transform());
    GameObject& card =
        UiKit::Card(root.transform(), name + "Card", kCentre, {900, height}, {0, lift});
    // Whole on a landscape screen too: the card, its crown and a margin, about its centre.
    card.AddComponent<FitInside>().size = {980, 2 * (height / 2 + crown + std::abs(lift)) + 80};
    return card;
}

Image& Picture(Transform& parent, const char* name,
               const std::shared_ptr<const engine::Sprite>& icon, Vector2 size, Vector2 position,
               Color color) {
    Image& image = UiKit::Box(parent, name, kTop, size, position, color);
    image.sprite = icon;
    image.raycastTarget = false;
    return image;
}

// A quiet text button ("No thanks") in a holder of its own, its pop target.
Button& Link(Transform& parent, const char* name, const char* label, float y) {
    Transform& holder =
        UiKit::Node(parent, std::string(name) + "Holder", kTop, {460, 100}, {0, y}).transform();
    GameObject& object = UiKit::Node(holder, name, kCentre, {460, 100});
    // A clear face takes the touches over the whole line, not only over the letters.
    object.AddComponent<Image>().color = Color::clear();
    auto& button = object.AddComponent<Button>();
    Text& text = UiKit::Label(object.transform(), label, kCentre, {460, 100}, {}, Brand::body,
                              Brand::inkSoft, TextAnchor::MiddleCenter, true);
    button.targetGraphic = Ref<engine::Graphic>(text);
    return button;
}

Text& LevelLabel(Transform& card, float y) {
    return UiKit::Label(card, "Level 1", kTop, {700, 70}, {0, y}, Brand::heading * 0.8f,
                        Brand::inkSoft, TextAnchor::MiddleCenter, true);
}

void BuildComplete(Transform& manager, const ScreenArt& art, const Ref<ScreenHub>& port) {
    auto [view, root] = UiKit::Screen<LevelCompleteView>(manager, "LevelComplete", port);
    Transform& c = Card(root, "LevelComplete", 1240, 0, 160).transform();

    // Three stars crowning the card, the middle one larger and higher and the last to land.
    Picture(c, "StarLeft", art.star, {170, 170}, {-200, -20}, Brand::sun)
        .gameObject()
        .AddComponent<PopIn>()
        .delay = 0.05f;
    Picture(c, "StarRight", art.star, {170, 170}, {200, -20}, Brand::sun)
        .gameObject()
        .AddComponent<PopIn>()
        .delay = 0.2f;
    Picture(c, "StarMiddle", art.star, {240, 240}, {0, 40}, Brand::sun)
        .gameObject()
        .AddComponent<PopIn>()
        .delay = 0.35f;

    view.levelNumberText = RefOf(LevelLabel(c, -200));
    UiKit::Title(c, "COMPLETE!", kTop, {820, 120}, {0, -295}, Brand::title, Brand::coral,
                 Brand::coralDark.WithAlpha(0.35f));

    // The house's progress, full.
    Image& progress = UiKit::Box(c, "Progress", kTop, {640, 60}, {0, -400}, Brand::teal, 30);
    progress.raycastTarget = false;
    UiKit::Label(progress.transform(), "HOUSE PAINTED 100%", kCentre, {600, 60}, {},
                 Brand::caption * 0.85f, Brand::white, TextAnchor::MiddleCenter, true);
    view.levelCompleteProgressImage = RefOf(progress);

    // The bonus on offer: a multiplier badge and the bonus it would give.
    Image& offer = UiKit::Box(c, "Offer", kTop, {760, 210}, {0, -570}, Brand::field, 40);
    offer.raycastTarget = false;
    Transform& o = offer.transform();
    Image& badge = UiKit::Box(o, "Multiplier", {0, 0.5f}, {150, 150}, {115, 0}, Brand::sun, 75);
    badge.raycastTarget = false;
    view.rewardXVideoMultiplierText =
        RefOf(UiKit::Label(badge.transform(), "x3", kCentre, {150, 150}, {}, Brand::heading,
                           Brand::white, TextAnchor::MiddleCenter, true));
    view.rewardXVideoCoinsText =
        RefOf(UiKit::Label(o, "+300", kCentre, {420, 90}, {90, 30}, Brand::title, Brand::ink,
                           TextAnchor::MiddleLeft, true));
    UiKit::Label(o, "BONUS PAINT", kCentre, {420, 60}, {90, -48}, Brand::caption, Brand::inkSoft,
                 TextAnchor::MiddleLeft, true);

    view.rewardXVideoButtonView =
        RefOf(UiKit::Pill(c, "RewardXVideo", "CLAIM x3", kTop, {kButtonWidth, 130}, {0, -790},
                          Brand::teal, art.video, true));
    view.nextLevelButton =
        RefOf(UiKit::Pill(c, "NextLevel", "NEXT LEVEL", kTop, {kButtonWidth, 150}, {0, -965},
                          Brand::coral, nullptr, true));
    view.noThanksButton = RefOf(Link(c, "NoThanks", "No thanks", -1130));
}

void BuildFailed(Transform& manager, const ScreenArt& art, const Ref<ScreenHub>& port) {
    auto [view, root] = UiKit::Screen<LevelFailedView>(manager, "LevelFailed", port);
    Transform& c = Card(root, "LevelFailed", 1050, 35, 135).transform();

    // A spilt-paint badge crowning the card.
    GameObject& crown = UiKit::Node(c, "Crown", kTop, {230, 230}, {0, 20});
    crown.AddComponent<PopIn>().delay = 0.05f;
    UiKit::Shadow(crown.transform(), kCentre, {230, 230}, {}, 115);
    Image& badge =
        UiKit::Box(crown.transform(), "Badge", kCentre, {230, 230}, {}, Brand::coral, 115);
    badge.raycastTarget = false;
    Image& splotch =
        UiKit::Box(badge.transform(), "Splotch", kCentre, {150, 150}, {}, Brand::white);
    splotch.sprite = art.splotch;
    splotch.raycastTarget = false;
    view.levelCompleteProgressImage = RefOf(badge);

    view.levelNumberText = RefOf(LevelLabel(c, -180));
    UiKit::Title(c, "LEVEL FAILED", kTop, {820, 120}, {0, -275}, Brand::title, Brand::ink,
                 Brand::mist);
    UiKit::Label(c, "A rival painted their house first!", kTop, {780, 70}, {0, -380},
                 Brand::caption, Brand::inkSoft, TextAnchor::MiddleCenter, true);

    view.skipVideoButtonView =
        RefOf(UiKit::Pill(c, "SkipVideo", "SKIP LEVEL", kTop, {kButtonWidth, 140}, {0, -560},
                          Brand::grape, art.video, true));
    view.retryButtonView = RefOf(UiKit::Pill(c, "Retry", "RETRY", kTop, {kButtonWidth, 140},
                                             {0, -730}, Brand::teal, art.video, true));
    view.noThanksButton = RefOf(Link(c, "NoThanks", "No thanks", -900));
}

}  // namespace

void ResultScreens::Build(Transform& manager, const ScreenArt& art, const Ref<ScreenHub>& port) {
    BuildComplete(manager, art, port);
    BuildFailed(manager, art, port);
}

}  // namespace scenes
