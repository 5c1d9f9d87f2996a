/*
 * Builds the widgets of the idle game's play screen and the prefabs for the effects that float
 * above it. BuildGameplay makes a GameplayView on a new root, lays the background on the root
 * itself and the rest in one 1080x1920 column, part by part. The Build helpers share that view:
 * each creates its nodes under the column and stores Refs to pieces that change later.
 * GrowButtonScript and GameplayEffects take their Refs out of the view, so they are added after
 * the widgets they need. BuildEffects stands apart and draws its own art.
 */
#include "scenes/idle/IdleScreens.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "idle/effects/GameplayEffects.h"
#include "idle/effects/UIEffects.h"
#include "idle/screens/GameplayView.h"
#include "idle/screens/GrowButtonScript.h"
#include "idle/screens/IdleHub.h"
#include "idle/screens/UserGemsTextAutoUpdate.h"
#include "scenes/idle/IdleArt.h"
#include "scenes/idle/PortraitColumn.h"
#include "scenes/idle/UiBurst.h"
#include "scenes/ui/Brand.h"
#include "scenes/ui/GameArt.h"
#include "scenes/ui/UiKit.h"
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
using engine::Tween;
using engine::Vector2;
using Sprite = std::shared_ptr<const engine::Sprite>;

// Scene-editor values of the idle screen, in canvas units of the 1080x1920 layout.
constexpr Vector2 kCentre{0.5f, 0.5f};
// Anchors are fractions of the parent with y growing upwards, so what hangs from the top takes
// negative y offsets and what stands on the bottom takes positive ones.
constexpr Vector2 kTop{0.5f, 1};
constexpr Vector2 kBottom{0.5f, 0};
constexpr Color kLabTop{0.18f, 0.20f, 0.50f, 1};
constexpr Color kLabBottom{0.10f, 0.55f, 0.58f, 1};
constexpr Color kGlass{1, 1, 1, 0.14f};
constexpr Color kMint{0.55f, 1.0f, 0.72f, 1};
constexpr Color kCellGreen{0.16f, 0.72f, 0.52f, 1};
// The glow (1.5 times, 840) and the ring (1.16 times, about 650) follow this size. The level
// badge, the earning tag and the pill's drop of 330 are fixed numbers and have to be moved by hand
// if it changes.
constexpr float kCellSize = 560;
// Shared by the grow button, the fly text and the grow pill, which move together with it. The
// harvest button and the cards have offsets of their own and stay where they are.
constexpr Vector2 kCellAt{0, 290};

// Deduces the widget's type from the argument, so the result of UiKit::Label can be wrapped on the
// spot. Where a Ref to a base class is needed, as for a button's targetGraphic, the type is
// written out instead, because this would give a Ref<Image>.
template <class T>
Ref<T> RefOf(T& t) {
    return Ref<T>(t);
}

// A UiKit box with a sprite that takes no touches, so an icon laid over a button does not catch
// the press meant for the face below. A caller that wants the picture itself to be pressed
// switches raycastTarget back on, as BuildGrow does for the cell.
Image& Picture(Transform& parent, const char* name, const Sprite& sprite, Vector2 anchor,
               Vector2 size, Vector2 position, Color color = Brand::white) {
    Image& image = UiKit::Box(parent, name, anchor, size, position, color);
    image.sprite = sprite;
    image.raycastTarget = false;
    return image;
}

// A round side button: the button's object holds one "Content" child (the pop target)
// with the shadow, the face and the icon; its caption sits under it.
Button& SideButton(Transform& parent, const char* name, const char* caption, const Sprite& icon,
                   Vector2 anchor, Vector2 position, Color color) {
    // Everything round follows from this: a corner radius of d / 2 = 75 turns the 150 square into
    // a circle, and the icon gets 0.56 of it, 84.
    constexpr float d = 150;
    GameObject& object = UiKit::Node(parent, name, anchor, {d, d}, position);
    GameObject& content = UiKit::Stretch(object.transform(), "Content");
    UiKit::Shadow(content.transform(), kCentre, {d, d}, {}, d / 2, 10);
    Image& face = UiKit::Box(content.transform(), "Face", kCentre, {d, d}, {}, color, d / 2);
    Picture(content.transform(), "Icon", icon, kCentre, {d * 0.56f, d * 0.56f}, {});
    // Placed below the button's own square and wider than it (240 against 150), so a long caption
    // such as "TIME TRAVEL" has room. An empty caption still creates the label, just without text.
    UiKit::Label(content.transform(), caption, kBottom, {240, 50}, {0, -40}, Brand::caption * 0.8f,
                 Brand::white, TextAnchor::MiddleCenter, true);
    auto& button = object.AddComponent<Button>();
    button.targetGraphic = engine::Ref<engine::Graphic>(face);
    return button;
}

// The counter card at the top: cell total and earning per second.
void BuildWallet(Transform& r, GameplayView& view, const IdleArt& art) {
    // The radius of 95 is half the height of 190, which makes the card's ends full half circles.
    // The shadow repeats the same size and radius so that it matches the face.
    GameObject& wallet = UiKit::Node(r, "Wallet", kTop, {620, 190}, {0, -150});
    UiKit::Shadow(wallet.transform(), kCentre, {620, 190}, {}, 95, 14);
    UiKit::Box(wallet.transform(), "Face", kCentre, {620, 190}, {}, Brand::ink.WithAlpha(0.55f), 95)
        .raycastTarget = false;
    Image& disc =
        UiKit::Box(wallet.transform(), "Disc", {0, 0.5f}, {150, 150}, {95, 0}, kCellGreen, 75);
    disc.raycastTarget = false;
    Picture(disc.transform(), "Icon", art.cellIcon, kCentre, {104, 104}, {});
    // Shifted 70 to the right to clear the disc: counted from the card's middle, the disc covers
    // -290 to -140 and this 420 wide label begins at -140.
    view.totalUserCellsText =
        RefOf(UiKit::Label(wallet.transform(), "0", kCentre, {420, 100}, {70, 26}, Brand::title,
                           Brand::white, TextAnchor::MiddleCenter, true));
    view.totalUserCellsPerSecondsText =
        RefOf(UiKit::Label(wallet.transform(), "0/sec", kCentre, {420, 56}, {70, -50},
                           Brand::caption, kMint, TextAnchor::MiddleCenter, true));
}

// The nutrition bar under the wallet: always full under "∞".
void BuildNutrition(Transform& r, GameplayView& view, const IdleArt& art) {
    GameObject& bar = UiKit::Node(r, "Nutrition", kTop, {700, 84}, {0, -310});
    UiKit::Box(bar.transform(), "Track", kCentre, {600, 44}, {20, 0}, Brand::ink.WithAlpha(0.5f),
               22)
        .raycastTarget = false;
    // 12 smaller than the track both ways, which leaves an even rim of 6 around the fill. It
    // shares the track's shift of 20, made for the drop at the left end, and the two must keep the
    // same shift.
    Image& fill = UiKit::Box(bar.transform(), "Fill", kCentre, {588, 32}, {20, 0}, Brand::sun, 16);
    fill.raycastTarget = false;
    fill.fillMethod = engine::FillMethod::Horizontal;
    // Starts empty. Nothing further down raises it; that is left to whoever holds
    // view.fillNutritionImageBar.
    fill.SetFillAmount(0);
    view.fillNutritionImageBar = RefOf(fill);
    Image& drop =
        UiKit::Box(bar.transform(), "Drop", {0, 0.5f}, {84, 84}, {42, 0}, Brand::coral, 42);
    drop.raycastTarget = false;
    Picture(drop.transform(), "Icon", art.drop, kCentre, {54, 54}, {});
    view.totalUserNutrtionText =
        RefOf(UiKit::Label(bar.transform(), "", kCentre, {200, 60}, {20, 0}, Brand::body,
                           Brand::ink, TextAnchor::MiddleCenter, true));
    view.fillNutritionPerSecondText =
        RefOf(UiKit::Label(bar.transform(), "", {1, 0.5f}, {200, 50}, {60, -50}, Brand::caption,
                           Brand::sun, TextAnchor::MiddleCenter, true));
}

// The big cell: the grow button with its glow, progress ring, level badge and grow pill.
void BuildGrow(Transform& r, GameplayView& view, const IdleArt& art) {
    // The order of creation is the order of drawing: glow at the back, then the ring, the cell,
    // the level badge and the earning tag. A new piece has to be created at the depth where it
    // should appear.
    GameObject& growObject = UiKit::Node(r, "GrowButton", kCentre, {kCellSize, kCellSize}, kCellAt);
    Transform& g = growObject.transform();
    Image& glow = Picture(g, "Glow", art.glow, kCentre, {kCellSize * 1.5f, kCellSize * 1.5f}, {},
                          kMint.WithAlpha(0.55f));
    Image& ring = Picture(g, "Progress", art.ring, kCentre, {kCellSize * 1.16f, kCellSize * 1.16f},
                          {}, Brand::sun);
    // The fill method makes the fill amount sweep around the circle. The ring starts both empty
    // and inactive, so showing progress takes activating its object as well as setting an amount.
    ring.fillMethod = engine::FillMethod::Radial360;
    ring.SetFillAmount(0);
    ring.gameObject().SetActive(false);
    Image& cell = Picture(g, "Cell", art.cell, kCentre, {kCellSize, kCellSize}, {});
    // Picture switched this off, but the cell is the surface the player presses, so it has to be
    // on again.
    cell.raycastTarget = true;
    auto& button = growObject.AddComponent<Button>();
    button.targetGraphic = engine::Ref<engine::Graphic>(cell);
    button.pressedColor = Color(0.9f, 0.95f, 0.9f, 1);
    // The cell breathes and its glow pulses, out of step.
    Tween::Scale(cell.transform(), {1.04f, 0.97f, 1}, 1.3f)
        .SetLoops(-1, engine::LoopType::PingPong)
        .SetEase(engine::Ease::InOutQuad);
    // Both tweens scale child pictures and leave the grow object's own scale alone. With 1.3 and
    // 1.9 seconds per loop, the two reach the end of a loop together only every 24.7 seconds (19
    // loops against 13), so the motion does not look mechanical.
    Tween::Scale(glow.transform(), {1.1f, 1.1f, 1}, 1.9f)
        .SetLoops(-1, engine::LoopType::PingPong)
        .SetEase(engine::Ease::InOutQuad);

    // Level badge.
    Image& badge = UiKit::Box(g, "Level", {1, 1}, {150, 150}, {-40, -40}, Brand::coral, 75);
    badge.raycastTarget = false;
    UiKit::Label(badge.transform(), "LEVEL", kCentre, {140, 40}, {0, 34}, Brand::caption * 0.62f,
                 Brand::white, TextAnchor::MiddleCenter, true);
    // The number under the word LEVEL is what the view knows as clickCounterText.
    view.clickCounterText =
        RefOf(UiKit::Label(badge.transform(), "0", kCentre, {140, 80}, {0, -12}, Brand::heading,
                           Brand::white, TextAnchor::MiddleCenter, true));

    // Where the grow texts start: on the grow button's top edge, a little right of its middle,
    // so that they rise over the cell, clear of the earning tag at its lower left, and fade out
    // below the level badge and the counters at the top.
    Text& fly = UiKit::Label(r, "", kCentre, {400, 60}, {kCellAt.x + 70, kCellAt.y - 330 + 70},
                             Brand::caption, Color::clear());
    // Serves as a position marker: it has no text and a clear colour, so nothing of it is seen.
    // With kCellAt at {0, 290} it lies at {70, 30} in the column.
    view.dummyFlyPositionText = RefOf(fly);

    // The grow pill under the cell: the two grow icons, the word and the next grow's price.
    GameObject& tab = UiKit::Node(r, "GrowTab", kCentre, {460, 120}, {kCellAt.x, kCellAt.y - 330});
    UiKit::Shadow(tab.transform(), kCentre, {460, 120}, {}, 60, 10);
    Image& tabFace = UiKit::Box(tab.transform(), "Face", kCentre, {460, 120}, {}, Brand::sun, 60);
    tabFace.raycastTarget = false;
    Image& cellIcon = Picture(tab.transform(), "CellIcon", art.cellIcon, {0, 0.5f}, {74, 74},
                              {62, 0}, Brand::ink);
    Image& dropIcon =
        Picture(tab.transform(), "DropIcon", art.drop, {0, 0.5f}, {62, 62}, {128, 0}, Brand::coral);
    UiKit::Label(tab.transform(), "GROW", kCentre, {200, 70}, {40, 16}, Brand::button, Brand::ink,
                 TextAnchor::MiddleCenter, true);
    view.growAmountText = RefOf(UiKit::Label(tab.transform(), "", kCentre, {200, 44}, {40, -32},
                                             Brand::caption * 0.8f, Brand::ink.WithAlpha(0.7f),
                                             TextAnchor::MiddleCenter, true));
    // Created after the icons and texts so that it darkens them along with the face, and given the
    // face's size and radius so that no edge shows.
    Image& dim = UiKit::Box(tab.transform(), "Busy", kCentre, {460, 120}, {},
                            Brand::ink.WithAlpha(0.25f), 60);
    dim.raycastTarget = false;
    dim.gameObject().SetActive(false);
    // What the next grow adds, on a tag at the cell's lower left.
    Image& earnTag =
        UiKit::Box(g, "Earning", {0, 0}, {230, 84}, {70, 60}, Brand::ink.WithAlpha(0.6f), 42);
    earnTag.raycastTarget = false;
    view.cellEarningAmountText =
        RefOf(UiKit::Label(earnTag.transform(), "", kCentre, {220, 70}, {}, Brand::caption, kMint,
                           TextAnchor::MiddleCenter, true));
    // A second progress picture that is only on while a rewarded offer runs; never here.
    Image& offer = UiKit::Box(tab.transform(), "Offer", kCentre, {10, 10}, {}, Color::clear());
    offer.raycastTarget = false;
    // Switches off the Image alone and leaves its object active, unlike the ring and the dim
    // cover, whose whole objects are inactive. Turning it on therefore means enabling the
    // component.
    offer.SetEnabled(false);

    view.growButton = RefOf(button);
    view.grow_glowImage = RefOf(glow);
    view.grow_NutritionProgressImage = RefOf(ring);
    // The small icon on the pill, not the big cell, in spite of the name. The big cell is not
    // handed to the view; it is reached as the button's target graphic.
    view.grow_cellImage = RefOf(cellIcon);
    view.grow_nutritionImage = RefOf(dropIcon);
    view.grow_tabImage = RefOf(tabFace);
    // The same picture as grow_tabImage: a colour or sprite set through one field shows through
    // the other.
    view.grow_nutritionTabImage = RefOf(tabFace);
    view.grow_progressImage = RefOf(offer);
    view.dummyImage = RefOf(dim);
    view.grow_nutritionParticles =
        UiBurst::Template("GrowBurst", art.drop, Brand::coral, 6, 34, 120);

    // The script gets copies of the view's Refs, so this block has to come after the assignments
    // above. A field filled in later would reach the view but not the script.
    auto& script = growObject.AddComponent<GrowButtonScript>();
    script.growButton = view.growButton;
    script.clickCounterText = view.clickCounterText;
    script.growAmountText = view.growAmountText;
    script.cellEarningAmountText = view.cellEarningAmountText;
    script.dummyFlyPositionText = view.dummyFlyPositionText;
    script.grow_cellImage = view.grow_cellImage;
    script.grow_nutritionImage = view.grow_nutritionImage;
    script.grow_NutritionProgressImage = view.grow_NutritionProgressImage;
    script.dummyImage = view.dummyImage;
    script.grow_glowImage = view.grow_glowImage;
}

// The harvest button: its parent's first child is the button, its second the caption where
// the gained cells rise from.
void BuildCellGeneration(Transform& r, GameplayView& view, const IdleArt& art) {
    // The children's places count here: the pill must be created before the caption, and anything
    // added to the group has to come after both.
    GameObject& group = UiKit::Node(r, "CellGeneration", kCentre, {520, 170}, {0, -190});
    Button& button = UiKit::Pill(group.transform(), "Harvest", "HARVEST", kTop, {420, 110},
                                 {0, -55}, Brand::teal, art.spark);
    view.cellGenerationText =
        RefOf(UiKit::Label(group.transform(), "", kBottom, {500, 50}, {0, 22},
                           Brand::caption * 0.9f, Brand::white, TextAnchor::MiddleCenter, true));
    // UiKit::Pill returns just the button, so its icon is looked up by name among the button's
    // direct children. Without a child named "Icon" the view's field stays unset; with several the
    // last one wins. A child of that name must carry an Image, since the result is dereferenced at
    // once.
    for (std::size_t i = 0; i < button.transform().childCount(); ++i)
        if (GameObject& child = button.transform().GetChild(i).gameObject(); child.name == "Icon")
            view.cellGenerationImage = Ref<Image>(*child.GetComponent<Image>());
    view.cellGenerationButton = RefOf(button);
    view.cellGenerationParticles =
        UiBurst::Template("HarvestBurst", art.cellIcon, kMint, 8, 40, 150);
}

// The pieces of one card that change while the game runs, handed back so that BuildUpgrades can
// file them under each upgrade's own field names. Fixed parts such as the title and "LV" are left
// out.
struct UpgradeCard {
    Ref<Button> button;
    Ref<Text> cost, value, counter, maxed;
    // center is the coloured disc behind the upgrade's icon; cellImage is the small cell beside
    // the price.
    Ref<Image> center, cellImage;
};

// An upgrade card: the card is the buy button's parent (the pop target); the button is the
// price pill at its foot, the price inside a node of its own that hides when maxed.
UpgradeCard BuildCard(Transform& r, const char* name, const char* title, const Sprite& icon,
                      Color color, Vector2 position, const IdleArt& art) {
    // BuildUpgrades' offsets are tuned to this size. Centres at -262 and 262 leave 524 - 500 = 24
    // between the columns, and rows at 550 and 270 leave 280 - 260 = 20 between them. A larger
    // card needs new offsets.
    constexpr Vector2 size{500, 260};
    UpgradeCard c;
    GameObject& card = UiKit::Card(r, name, kBottom, size, position);
    Transform& t = card.transform();
    Image& disc = UiKit::Box(t, "Disc", {0, 1}, {100, 100}, {74, -70}, color, 50);
    disc.raycastTarget = false;
    Picture(disc.transform(), "Icon", icon, kCentre, {64, 64}, {});
    c.center = RefOf(disc);
    UiKit::Label(t, title, {0, 1}, {340, 50}, {310, -44}, Brand::caption, Brand::ink,
                 TextAnchor::MiddleLeft, true);
    UiKit::Label(t, "LV", {0, 1}, {60, 44}, {170, -94}, Brand::caption * 0.7f, Brand::inkSoft,
                 TextAnchor::MiddleLeft, true);
    c.counter = RefOf(UiKit::Label(t, "0", {0, 1}, {90, 44}, {230, -94}, Brand::caption * 0.8f,
                                   Brand::inkSoft, TextAnchor::MiddleLeft, true));
    // Hung from the right edge and aligned to it, so a longer value grows to the left, towards the
    // level number, and not out of the card.
    c.value = RefOf(UiKit::Label(t, "", {1, 1}, {200, 50}, {-120, -94}, Brand::caption, color,
                                 TextAnchor::MiddleRight, true));

    // Has to be a direct child of the card, because the pop works on the buy button's parent.
    GameObject& pill = UiKit::Node(t, "Buy", kBottom, {440, 100}, {0, 70});
    UiKit::Shadow(pill.transform(), kCentre, {440, 100}, {}, 50, 8);
    Image& face = UiKit::Box(pill.transform(), "Face", kCentre, {440, 100}, {}, color, 50);
    auto& button = pill.AddComponent<Button>();
    button.targetGraphic = engine::Ref<engine::Graphic>(face);
    // A maxed upgrade keeps its colour, only a shade calmer: it is done, not broken.
    button.disabledColor = Color(0.86f, 0.86f, 0.9f, 1);
    // Holds the cell icon and the amount together, so that switching off this one node hides both
    // and leaves the pill's face in place.
    GameObject& price = UiKit::Node(pill.transform(), "Price", kCentre, {440, 100});
    Image& cellImage =
        Picture(price.transform(), "CellIcon", art.cellIcon, kCentre, {58, 58}, {-100, 0});
    c.cellImage = RefOf(cellImage);
    c.cost = RefOf(UiKit::Label(price.transform(), "", kCentre, {260, 80}, {40, 0}, Brand::body,
                                Brand::white, TextAnchor::MiddleCenter, true));
    // Belongs to the pill and not to the price node, so it stays visible when the price is hidden.
    // Its text is empty at first, which lets the two share the same spot.
    c.maxed = RefOf(UiKit::Label(pill.transform(), "", kCentre, {400, 80}, {}, Brand::body,
                                 Brand::white, TextAnchor::MiddleCenter, true));
    c.button = RefOf(button);
    return c;
}

// Builds the four cards as a grid of two by two, capacity and fast refill above, then copies their
// parts into the view. The first two also pass on their maxed label; for the offline and harvest
// cards the view is not given one.
void BuildUpgrades(Transform& r, GameplayView& view, const IdleArt& art) {
    const UpgradeCard maxLimit =
        BuildCard(r, "MaxLimit", "CAPACITY", art.capacity, Brand::grape, {-262, 550}, art);
    const UpgradeCard fast =
        BuildCard(r, "FastRefill", "FAST REFILL", art.bolt, Brand::coral, {262, 550}, art);
    const UpgradeCard offline =
        BuildCard(r, "OfflineRefill", "OFFLINE", art.moon, Brand::tealDark, {-262, 270}, art);
    const UpgradeCard cell =
        BuildCard(r, "CellUpgrade", "HARVEST UP", art.spark, kCellGreen, {262, 270}, art);

    // Each block must take its parts from its own card: the fields have the same types throughout,
    // so a mix-up would compile and show one upgrade's numbers on another's card.
    view.maxLimitButton = maxLimit.button;
    view.maxLimitCostText = maxLimit.cost;
    view.maxLimitValueText = maxLimit.value;
    view.maxLimitCounterText = maxLimit.counter;
    view.maxLimitMaxedText = maxLimit.maxed;
    view.maxLimitCenterImage = maxLimit.center;
    view.maxLimitCellImage = maxLimit.cellImage;
    // The same sprite the card's disc already shows, kept in the view as well so that it can be
    // used elsewhere.
    view.maxLimitSprite = art.capacity;

    view.fastRefillButton = fast.button;
    view.fastRefillCostText = fast.cost;
    view.fastRefillValueText = fast.value;
    view.fastRefillCounterText = fast.counter;
    view.fastRefillMaxedText = fast.maxed;
    view.fastRefillCenterImage = fast.center;
    view.fastRefillCellImage = fast.cellImage;
    view.fastRefillSprite = art.bolt;

    view.offlineRefillButton = offline.button;
    view.offlineRefillCostText = offline.cost;
    view.offlineRefillValueText = offline.value;
    view.offlineRefillCounterText = offline.counter;
    view.offlineRefillCenterImage = offline.center;
    view.offlineRefillCellImage = offline.cellImage;
    view.offlineRefillSprite = art.moon;

    view.cellUpgradeButton = cell.button;
    // This card's price goes into a field called AmountText, where the other three have a
    // CostText.
    view.cellUpgradeAmountText = cell.cost;
    view.cellUpgradeValueText = cell.value;
    view.cellUpgradeCounterText = cell.counter;
    view.cellUpgradeCenterImage = cell.center;
    view.cellUpgradeCellImage = cell.cellImage;
    view.cellUpgradeSprite = art.spark;
}

// The left and right buttons mirror each other: 110 in from their edge, at heights 470 and 220.
// Settings and the gem counter hang from the top corners instead, both 150 down.
void BuildSideButtons(Transform& r, GameplayView& view, const IdleArt& art,
                      const Ref<IdleHub>& port) {
    view.settingButton = RefOf(
        SideButton(r, "Settings", "", art.gear, {0, 1}, {110, -150}, Brand::card.WithAlpha(0.25f)));
    view.timeTravelButton = RefOf(SideButton(r, "TimeTravel", "TIME TRAVEL", art.hourglass,
                                             {0, 0.5f}, {110, 470}, Brand::grape));
    view.storeButton =
        RefOf(SideButton(r, "Store", "STORE", art.bag, {0, 0.5f}, {110, 220}, Brand::coral));
    view.evolutionButton =
        RefOf(SideButton(r, "Evolution", "EVOLVE", art.evolve, {1, 0.5f}, {-110, 470}, kCellGreen));
    view.missionButton =
        RefOf(SideButton(r, "Mission", "MISSIONS", art.flag, {1, 0.5f}, {-110, 220}, Brand::sun));

    // The gem counter at the top right; the pill's holder is what pops.
    Button& gems = UiKit::Pill(r, "Gems", "", {1, 1}, {220, 100}, {-150, -150},
                               Brand::ink.WithAlpha(0.55f), nullptr, true);
    // The pill was made with no caption and no icon, so the gem and the count are added here, on
    // the button's own transform, where they move with it.
    Picture(gems.transform(), "Gem", art.gem, {0, 0.5f}, {70, 70}, {50, 0}, Brand::grape);
    Text& count = UiKit::Label(gems.transform(), "0", kCentre, {130, 80}, {30, 0}, Brand::body,
                               Brand::white, TextAnchor::MiddleCenter, true);
    // The gem count bypasses the view: this component gets the port and the text directly, while
    // the view receives just the button. It needs both fields set to have a source and a place to
    // write to.
    auto& counter = gems.gameObject().AddComponent<UserGemsTextAutoUpdate>();
    counter.gameManager = port;
    counter.totalGemsText = RefOf(count);
    view.gemsButton = RefOf(gems);
}

// The strip's top edge is at 75 + 45 = 120 and the lower cards end at 270 - 130 = 140, so a fact
// never covers a buy button.
void BuildFacts(Transform& r, GameplayView& view) {
    GameObject& facts = UiKit::Node(r, "Facts", kBottom, {1000, 90}, {0, 75});
    UiKit::Box(facts.transform(), "Face", kCentre, {1000, 90}, {}, kGlass, 45).raycastTarget =
        false;
    view.factsTextView =
        RefOf(UiKit::Label(facts.transform(), "", kCentre, {940, 84}, {}, Brand::caption * 0.8f,
                           Brand::white, TextAnchor::MiddleCenter));
    // Hides the whole strip, while the view is given the text inside it. Changing the text alone
    // shows nothing; the text's parent has to be activated too.
    facts.SetActive(false);
}

}  // namespace

void IdleScreens::BuildGameplay(Transform& manager, const Ref<IdleHub>& port) {
    // The sprites are shared pointers, so the widgets and the view keep their copies alive after
    // this local set is gone.
    const IdleArt art = IdleArt::Draw();
    // Hidden once its content is built, below.
    auto [view, root] = UiKit::Screen<GameplayView>(manager, "Gameplay", port, /*shown=*/true);
    // Two pairs of pictures, each an active and an inactive form, for the view to choose from.
    // They are separate from the icons already placed on the widgets.
    view.cellActiveImage = art.cellIcon;
    view.cellInActiveImage = art.cellIconDim;
    view.nutritionActiveImage = art.drop;
    view.nutritionInActiveImage = art.dropDim;
    Transform& r = root.transform();

    // Sits on the root, not in the column, so it fills a wide window to its edges. It is created
    // first and so lies behind everything else.
    Image& sky = UiKit::Stretch(r, "Background").AddComponent<Image>();
    sky.sprite = GameArt::GradientSprite(kLabTop, kLabBottom);
    // Soft bubbles drifting in the dish.
    const Vector2 bubbles[] = {{-380, 700}, {400, 560}, {-300, -120}, {420, -60}, {60, 820}};
    int i = 0;
    for (const Vector2& at : bubbles) {
        // The remainder gives three sizes in turn: 70, 110, 150, then 70 and 110 again for the
        // fourth and fifth bubble.
        const float size = 70.0f + 40.0f * static_cast<float>(i % 3);
        Image& bubble = Picture(r, "Bubble", art.cellIconDim, kCentre, {size, size}, at,
                                Brand::white.WithAlpha(0.12f));
        // The index also stretches the time, from 2.5 seconds for the first bubble to 4.1 for the
        // fifth, so they do not drift in step.
        Tween::MoveLocalY(bubble.transform(), 40.0f + 10.0f * static_cast<float>(i),
                          2.5f + 0.4f * static_cast<float>(i))
            .SetLoops(-1, engine::LoopType::PingPong)
            .SetEase(engine::Ease::InOutQuad);
        ++i;
    }

    // The content is laid out for an upright phone; on a wide window it stands in the middle.
    GameObject& column = UiKit::Node(r, "Column", kCentre, {1080, 1920});
    column.AddComponent<PortraitColumn>();
    Transform& c = column.transform();
    BuildWallet(c, view, art);
    BuildNutrition(c, view, art);
    BuildGrow(c, view, art);
    BuildCellGeneration(c, view, art);
    BuildUpgrades(c, view, art);
    BuildSideButtons(c, view, art, port);
    BuildFacts(c, view);

    // Reads two Refs that BuildGrow stores, the glow and the earning text, so it must stay below
    // that call.
    auto& effects = root.AddComponent<GameplayEffects>();
    effects.rotationSpeedImage = view.grow_glowImage;
    effects.rotationSpeedText = view.cellEarningAmountText;
    root.SetActive(false);
}

// Fills the effects component with prefabs: each is a name and a function that builds the object
// on the root it is given. What this call itself puts on the canvas is just the column object.
UIEffects& IdleScreens::BuildEffects(Transform& canvas) {
    const IdleArt art = IdleArt::Draw();
    // The same upright column as the idle screen's, so what floats keeps to its scale.
    GameObject& object = UiKit::Node(canvas, "UIEffects", kCentre, {1080, 1920});
    object.AddComponent<PortraitColumn>();
    auto& effects = object.AddComponent<UIEffects>();
    const auto label = [](const char* name, float size, Color color) {
        return engine::Prefab(name, [=](GameObject& root) {
            // The builder keeps its own copies of size and color through [=]; references would
            // dangle once this helper returns. The box is 1.4 times the font size high, so a size
            // of 50 gets 70 and tall letters fit.
            root.AddComponent<engine::RectTransform>().Place(kCentre, {700, size * 1.4f});
            auto& text = root.AddComponent<Text>();
            text.fontSize = size;
            text.bold = true;
            text.color = color;
            text.alignment = TextAnchor::MiddleCenter;
            text.raycastTarget = false;
        });
    };
    // The sprite is copied into the builder too, so the prefab keeps it alive after the local art
    // is gone.
    const auto picture = [](const char* name, Sprite sprite, Color color) {
        return engine::Prefab(name, [=](GameObject& root) {
            root.AddComponent<engine::RectTransform>().Place(kCentre, {100, 100});
            auto& image = root.AddComponent<Image>();
            image.sprite = sprite;
            image.color = color;
            image.raycastTarget = false;
        });
    };
    // The one picture prefab made with nullptr: its image has no sprite set here.
    effects.buttonEffect = picture("ButtonEffect", nullptr, Brand::white);
    effects.buttonTextEffect = label("CostText", Brand::heading, Brand::white);
    // A heading's size: six quick grows stack their texts, and a title's would spill over
    // the tags beside the cell.
    effects.buttonTextGrowEffect = label("GrowText", Brand::heading, Brand::white);
    effects.progressTextDisplay = label("ProgressText", Brand::body, Brand::white);
    // Built by hand because it differs from the picture helper's fixed 100x100 square: a sliver of
    // 6 by 8 at 35 percent white, turned 18 degrees in the plane of the screen.
    effects.shineEffect = engine::Prefab("Shine", [](GameObject& root) {
        root.AddComponent<engine::RectTransform>().Place(kCentre, {6, 8});
        auto& image = root.AddComponent<Image>();
        image.color = Brand::white.WithAlpha(0.35f);
        image.raycastTarget = false;
        root.transform().SetLocalEulerAngles({0, 0, -18});
    });
    effects.titaniumEffect = picture("Titanium", art.gem, Brand::grape);
    effects.titaniumGlowImage = picture("TitaniumGlow", art.glow, Brand::sun);
    return effects;
}

}  // namespace scenes
