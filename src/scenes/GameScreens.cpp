/*
 * Builds the level overlay, the main screen, the settings and the popup as trees of UI nodes, and
 * stores in each view Refs to the widgets it works with. Build sets the order: the overlay goes on
 * the canvas first, then a UIManager node holding the screens, then the effects. Later siblings
 * lie over earlier ones, so the sequence of calls is also the stacking order. What the hubs need
 * from here (overlay, effects, the popup callback) is written back into them as the pieces come
 * into being. An empty hub skips that wiring, but the screens are still built.
 */
#include "scenes/GameScreens.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hub/GameManager.h"
#include "idle/effects/UIEffects.h"
#include "idle/screens/IdleHub.h"
#include "managers/store/StoreScript.h"
#include "scenes/ResultScreens.h"
#include "scenes/idle/IdleScreens.h"
#include "scenes/ui/Brand.h"
#include "scenes/ui/LandscapePlace.h"
#include "scenes/ui/SwitchTint.h"
#include "scenes/ui/TextShade.h"
#include "scenes/ui/UiKit.h"
#include "screens/LevelOverlay.h"
#include "screens/MainScreenView.h"
#include "screens/PopupView.h"
#include "screens/ScreenHub.h"
#include "screens/SettingView.h"
#include "screens/manager/UIManager.h"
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

// Anchors are fractions of the parent with y up, so an offset from kTop is negative to move into
// the parent and one from kBottom is positive.
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kTop{0.5f, 1};
constexpr Vector2 kBottom{0.5f, 0};
// A switched-off setting's face: a muted grey that still carries the white icon.
constexpr Color kSwitchOff{0.62f, 0.62f, 0.66f, 1};

// Deduces T from the argument, so the Ref has exactly the widget's own type; where a field wants a
// base type, the Ref is written out instead (see field.placeholder).
template <class T>
Ref<T> RefOf(T& t) {
    return Ref<T>(t);
}

// --- The in-level overlay ------------------------------------------------------------------------

GameObject& BuildOverlay(Transform& canvas, const Ref<ScreenHub>& port) {
    GameObject& overlay = UiKit::Stretch(canvas, "GameplayOverlay");
    // Low on the screen: the houses and their badges are always in its upper part (they stand
    // at the top of the block), and the progress bar holds the top.
    auto& banner = UiKit::Box(overlay.transform(), "Banner", {0.5f, 0.3f}, {760, 210}, {0, -30},
                              Brand::ink.WithAlpha(0.55f), Brand::cardRadius);
    // The banner lies over the play area, so it must not take touches meant for what is beneath
    // it.
    banner.raycastTarget = false;
    // A wide screen shows the painter low in the middle: the banner keeps to the lower right.
    auto& wide = banner.gameObject().AddComponent<LandscapePlace>();
    // Offsets count from the lower right corner here. At scale 0.75 the 760 by 210 banner measures
    // 570 by 157.5, so a centre 330 in from the right leaves 330 - 285 = 45 units to the edge.
    wide.anchor = {1, 0};
    wide.position = {-330, 150};
    wide.scale = 0.75f;
    Text& level = UiKit::Title(banner.transform(), "Level 1", kCentre, {700, 110}, {0, 35},
                               Brand::title, Brand::white, Brand::ink.WithAlpha(0.5f));
    UiKit::Label(banner.transform(), "Paint your house first: wall, door, roof!", kCentre,
                 {720, 70}, {0, -50}, Brand::caption, Brand::sun, TextAnchor::MiddleCenter, true);
    auto& contents = overlay.AddComponent<LevelOverlay>();
    contents.gameManager = port;
    contents.levelText = RefOf(level);
    // Starts hidden; Build gives it to the hub as gameplayScreen, and that Ref is the handle for
    // showing it.
    overlay.SetActive(false);
    return overlay;
}

// --- Main screen ---------------------------------------------------------------------------------

void BuildMainScreen(Transform& manager, const ScreenArt& art, const Ref<ScreenHub>& port) {
    // Both names refer to the objects in the scene, so filling `view` below fills the component
    // itself and Refs to it stay good after this function returns.
    auto [view, root] = UiKit::Screen<MainScreenView>(manager, "MainScreen", port);
    Transform& r = root.transform();

    // The start area comes first, so the name card above it takes its own touches.
    GameObject& startArea = UiKit::Node(r, "TapToStart", kBottom, {1080, 440}, {0, 240});
    // An invisible image still gives the button a surface to touch: the whole 1080 by 440 area
    // starts the level, not just the pill drawn in it.
    startArea.AddComponent<Image>().color = Color::clear();
    // The autoplay bot picks its buttons by object name, and "TapToStart" is in its list in
    // GameScene.cpp; rename the node in both places or the bot no longer starts a level.
    auto& start = startArea.AddComponent<Button>();
    GameObject& pop =
        UiKit::Node(startArea.transform(), "TempObject", kCentre, {640, 150}, {0, -10});
    auto& pill = UiKit::Box(pop.transform(), "TapPill", kCentre, {640, 150}, {},
                            Brand::ink.WithAlpha(0.6f), 75);
    // The pill and the hand are only pictures. Were they raycast targets, they would lie over the
    // start area and catch the touch in its place.
    pill.raycastTarget = false;
    auto& hand = UiKit::Box(pill.transform(), "Hand", kCentre, {110, 110}, {-225, 4}, Brand::sun);
    hand.sprite = art.hand;
    hand.raycastTarget = false;
    UiKit::Label(pill.transform(), "TAP TO START", kCentre, {470, 120}, {50, 0}, Brand::button,
                 Brand::white, TextAnchor::MiddleCenter, true);
    view.tapStartButtonView = RefOf(start);
    view.taptoStartImageView = RefOf(pill);

    // On a wide screen the houses' roofs fill the middle: the title keeps to the top edge,
    // between the corner buttons.
    GameObject& titleHolder = UiKit::Node(r, "LevelTitle", kTop, {900, 170}, {0, -300});
    auto& wideTitle = titleHolder.AddComponent<LandscapePlace>();
    wideTitle.anchor = kTop;
    wideTitle.position = {0, -95};
    wideTitle.scale = 0.75f;
    Text& level = UiKit::Title(titleHolder.transform(), "Level 1", kCentre, {900, 170}, {},
                               Brand::display * 0.8f, Brand::white, Brand::ink.WithAlpha(0.45f));
    // The shade is the first child; it follows the level the title shows.
    auto& shade = titleHolder.AddComponent<TextShade>();
    shade.title = RefOf(level);
    // Relies on UiKit::Title having added the shade before the text, and on nothing being added to
    // titleHolder ahead of that call. If the first child is absent or has no Text, shade.shade
    // simply stays empty.
    if (titleHolder.transform().childCount() > 0)
        if (auto* text = titleHolder.transform().GetChild(0).gameObject().GetComponent<Text>())
            shade.shade = RefOf(*text);
    view.levelNumberText = RefOf(level);

    // The name card: a caption and the field.
    // Low on the screen, just above the start area, where it hides none of the houses.
    GameObject& card = UiKit::Card(r, "NameCard", kBottom, {760, 190}, {0, 580});
    // On a wide screen the start area spans the bottom's middle: the card moves to the
    // lower left corner, clear of it.
    auto& wide = card.AddComponent<LandscapePlace>();
    // Scaled to 570 by 142.5, the card keeps 330 - 285 = 45 units from the left edge and about 49
    // from the bottom.
    wide.anchor = {0, 0};
    wide.position = {330, 120};
    wide.scale = 0.75f;
    UiKit::Label(card.transform(), "YOUR NAME", kTop, {680, 50}, {0, -38}, Brand::caption * 0.8f,
                 Brand::inkSoft, TextAnchor::MiddleLeft, true);
    GameObject& fieldObject =
        UiKit::Node(card.transform(), "NameField", kBottom, {680, 96}, {0, 66});
    auto& fieldBox = fieldObject.AddComponent<Image>();
    fieldBox.color = Brand::field;
    fieldBox.cornerRadius = 30;
    auto& field = fieldObject.AddComponent<engine::InputField>();
    // The limit comes from the view, so the field cannot accept a longer name than the view's own
    // maximum.
    field.characterLimit = MainScreenView::kMaxNameLength;
    field.caretColor = Brand::coral;
    // The typed text and the hint share one box, so the first letter appears where the hint began.
    // The box runs from -310 to 250 in a field that ends at 340; the pencil takes 264 to 320,
    // which leaves 14 units between them.
    Text& typed = UiKit::Label(fieldObject.transform(), "", kCentre, {560, 90}, {-30, 0},
                               Brand::body, Brand::ink, TextAnchor::MiddleLeft, true);
    Text& hint =
        UiKit::Label(fieldObject.transform(), "Enter name...", kCentre, {560, 90}, {-30, 0},
                     Brand::body, Brand::inkSoft.WithAlpha(0.6f), TextAnchor::MiddleLeft);
    auto& pencil =
        UiKit::Box(fieldObject.transform(), "Pencil", {1, 0.5f}, {56, 56}, {-48, 0}, Brand::coral);
    pencil.sprite = art.pencil;
    pencil.raycastTarget = false;
    field.textComponent = RefOf(typed);
    // The placeholder is held as a Graphic, the base type, where RefOf would give a Ref<Text>.
    field.placeholder = Ref<engine::Graphic>(hint);
    // The listener runs long after this function has returned, so it keeps its own copy of a Ref
    // and tests it on each call; with an empty Ref, the end of an edit does nothing.
    const Ref<MainScreenView> viewRef = RefOf(view);
    field.onEndEdit.AddPersistentListener([viewRef](const std::string& text) {
        if (viewRef) viewRef->SetPlayerNameEdit(text);
    });
    view.inputFiledNameText = RefOf(field);

    // Top corners: the free bucket offer and the settings.
    Button& bucket = UiKit::Round(r, "FreeBucket", art.addBucket, {0, 1}, 150, {130, -140},
                                  Brand::coral, Brand::white);
    // The caption hangs on the button's parent, so the button must have one. Its centre is 30
    // below the parent's lower edge and it is 50 high, so it starts 5 units under that edge.
    UiKit::Label(*bucket.transform().parent(), "FREE", kBottom, {200, 50}, {0, -30}, Brand::caption,
                 Brand::white, TextAnchor::MiddleCenter, true);
    view.freeBucketButtonView = RefOf(bucket);
    Button& gear =
        UiKit::Round(r, "Settings", art.gear, {1, 1}, 150, {-130, -140}, Brand::card, Brand::ink);
    view.settingButtonView = RefOf(gear);
}

// --- Settings ------------------------------------------------------------------------------------

Button& Switch(Transform& card, const char* name, const char* label, float x,
               const std::shared_ptr<const engine::Sprite>& icon,
               const std::shared_ptr<const engine::Sprite>& off, Color color, Ref<Image>& image) {
    // `image` is an output: the caller passes a field of its view, and the icon found below is
    // stored there. The button is returned so the caller can chain its click listener.
    Button& button = UiKit::Round(card, name, icon, kCentre, 180, {x, 110}, color, Brand::white);
    auto& tint = button.gameObject().AddComponent<SwitchTint>();
    tint.offSprite = off;
    tint.onColor = color;
    tint.offColor = kSwitchOff;
    // The parts are found by the names UiKit::Round gives them, "Icon" and "Face", and each must
    // carry an Image because the result is dereferenced. A part that is not found leaves its Ref
    // as it was.
    for (std::size_t i = 0; i < button.transform().childCount(); ++i) {
        GameObject& child = button.transform().GetChild(i).gameObject();
        if (child.name == "Icon") image = Ref<Image>(*child.GetComponent<Image>());
        if (child.name == "Face") tint.face = Ref<Image>(*child.GetComponent<Image>());
    }
    // Has to follow the loop, since `image` is filled there; taken earlier, the tint would get the
    // Ref from before the search.
    tint.icon = image;
    UiKit::Label(card, label, kCentre, {240, 60}, {x, -20}, Brand::caption, Brand::ink,
                 TextAnchor::MiddleCenter, true);
    return button;
}

void BuildSettings(Transform& manager, const ScreenArt& art, const Ref<ScreenHub>& port) {
    auto [view, root] = UiKit::Screen<SettingView>(manager, "Settings", port);
    // The off sprites are handed out twice, here to the view and below through Switch to each
    // SwitchTint, so replace them in both places.
    view.soundOnSprite = art.sound;
    view.soundOffSprite = art.soundOff;
    view.musciOnSprite = art.music;
    view.musicOffSprite = art.musicOff;
    view.hapticOnSprite = art.haptics;
    view.hapticOffSprite = art.hapticsOff;

    // Added before the card so that it lies behind it.
    UiKit::Backdrop(root.transform());
    GameObject& card = UiKit::Card(root.transform(), "SettingsCard", kCentre, {900, 900});
    Transform& c = card.transform();
    UiKit::Title(c, "SETTINGS", kTop, {700, 110}, {0, -100}, Brand::title, Brand::ink, Brand::mist);
    view.closedButtonView = RefOf(
        UiKit::Round(c, "Close", art.close, {1, 1}, 110, {-80, -80}, Brand::coral, Brand::white));

    const Ref<SettingView> self = RefOf(view);
    // The switches stand at -260, 0 and 260. With faces 180 wide that leaves gaps of 80, and the
    // 240 wide labels still clear one another by 20.
    Switch(c, "Sound", "SOUND", -260, art.sound, art.soundOff, Brand::teal, view.soundImage)
        .onClick.AddPersistentListener([self] {
            if (self) self->SoundClick();
        });
    Switch(c, "Music", "MUSIC", 0, art.music, art.musicOff, Brand::grape, view.musicImage)
        .onClick.AddPersistentListener([self] {
            if (self) self->MusicClick();
        });
    Switch(c, "Haptics", "HAPTICS", 260, art.haptics, art.hapticsOff, Brand::coral,
           view.hapticImage)
        .onClick.AddPersistentListener([self] {
            if (self) self->HpaticClick();
        });
    // Unlike the switches, these two get no click listener here; the view only receives Refs to
    // them.
    view.shareButtonView = RefOf(UiKit::Pill(c, "Share", "SHARE", kCentre, {680, 120}, {0, -170},
                                             Brand::teal, art.share, true));
    view.privacyButtonView = RefOf(UiKit::Pill(c, "Privacy", "PRIVACY POLICY", kCentre, {680, 120},
                                               {0, -330}, Brand::grape, art.privacy, true));
}

// --- Popup ---------------------------------------------------------------------------------------

GameObject& Panel(Transform& root, const char* name) {
    // All five popups use this same size and centre, so they cover one another and are meant to
    // show one at a time.
    return UiKit::Card(root, name, kCentre, {880, 640});
}

// Fills one PopupView with five panels, all hidden at the end, and returns a Ref to it so that
// Build can let the store links open it.
Ref<PopupView> BuildPopup(Transform& manager, const ScreenArt& art, const Ref<ScreenHub>& port) {
    auto [view, root] = UiKit::Screen<PopupView>(manager, "Popup", port);
    Transform& r = root.transform();
    UiKit::Backdrop(r);

    GameObject& general = Panel(r, "GeneralPopup");
    Transform& g = general.transform();
    // The title is the screen's own; the popup hides it whenever it shows.
    view.titleText = RefOf(UiKit::Label(g, "Splotchly", kTop, {780, 110}, {0, -90}, Brand::title,
                                        Brand::coral, TextAnchor::MiddleCenter, true));
    // Reaches up to y 250 in the card while the title reaches down to 175. They overlap, which
    // works because the title is hidden when the popup shows.
    view.detailText = RefOf(UiKit::Label(g, "", kCentre, {760, 340}, {0, 80}, Brand::heading,
                                         Brand::ink, TextAnchor::MiddleCenter, true));
    // OK spans -210 to 210, and YES and NO, centred at -190 and 190, lie in the same row beneath
    // it. Show either OK or the pair, not all three.
    view.okButton = RefOf(UiKit::Pill(g, "Ok", "OK", kBottom, {420, 130}, {0, 130}, Brand::teal));
    view.yesButton =
        RefOf(UiKit::Pill(g, "Yes", "YES", kBottom, {340, 130}, {-190, 130}, Brand::coral));
    view.noButton = RefOf(UiKit::Pill(g, "No", "NO", kBottom, {340, 130}, {190, 130}, Brand::teal));
    view.generalPopup = RefOf(general);

    // Builds one store panel. `buy` and `close` are outputs bound to the view's fields, and the
    // return type is spelled out because a deduced one would drop the reference and return a
    // GameObject by value.
    const auto store = [&](const char* name, const char* text,
                           const std::shared_ptr<const engine::Sprite>& icon, Color color,
                           Ref<Button>& buy, Ref<Button>& close) -> GameObject& {
        GameObject& panel = Panel(r, name);
        Transform& p = panel.transform();
        auto& picture = UiKit::Box(p, "Icon", kTop, {170, 170}, {0, -140}, color);
        picture.sprite = icon;
        picture.raycastTarget = false;
        UiKit::Label(p, text, kCentre, {760, 120}, {0, 0}, Brand::heading, Brand::ink,
                     TextAnchor::MiddleCenter, true);
        buy = RefOf(UiKit::Pill(p, "Store", "GET", kBottom, {420, 130}, {0, 130}, color));
        close = RefOf(
            UiKit::Round(p, "Close", art.close, {1, 1}, 100, {-70, -70}, Brand::mist, Brand::ink));
        return panel;
    };
    view.diamondPopup = RefOf(store("DiamondPopup", "More gems", art.gems, Brand::grape,
                                    view.diamondStoreButton, view.diamondStoreCloseButton));
    view.unitsPopup = RefOf(store("UnitsPopup", "More cells", art.cells, Brand::teal,
                                  view.unitsStoreButton, view.unitsStoreCloseButton));

    GameObject& rate = Panel(r, "RatePopup");
    auto& rateStar = UiKit::Box(rate.transform(), "Star", kTop, {170, 170}, {0, -130}, Brand::sun);
    rateStar.sprite = art.star;
    rateStar.raycastTarget = false;
    view.rateTextView =
        RefOf(UiKit::Label(rate.transform(), "", kCentre, {760, 200}, {0, 30}, Brand::heading,
                           Brand::ink, TextAnchor::MiddleCenter, true));
    view.rateYesButton = RefOf(UiKit::Pill(rate.transform(), "RateYes", "YES", kBottom, {340, 130},
                                           {-190, 130}, Brand::coral));
    view.rateNoButton = RefOf(UiKit::Pill(rate.transform(), "RateNo", "NO", kBottom, {340, 130},
                                          {190, 130}, Brand::teal));
    view.ratePopup = RefOf(rate);

    GameObject& five = Panel(r, "FiveStarPopup");
    // i - 2 centres the row: the stars stand at -260, -130, 0, 130 and 260. Each is 120 wide, so
    // there are gaps of 10 and the row takes 640 of the panel's 880.
    for (int i = 0; i < 5; ++i) {
        auto& star = UiKit::Box(five.transform(), "Star", kTop, {120, 120},
                                {static_cast<float>(i - 2) * 130, -150}, Brand::sun);
        star.sprite = art.star;
        star.raycastTarget = false;
    }
    UiKit::Label(five.transform(), "Rate us 5 stars?", kCentre, {760, 120}, {0, 20}, Brand::heading,
                 Brand::ink, TextAnchor::MiddleCenter, true);
    view.fiveStarYesButton = RefOf(UiKit::Pill(five.transform(), "FiveYes", "YES", kBottom,
                                               {340, 130}, {-190, 130}, Brand::coral));
    view.fiveStarNoButton = RefOf(UiKit::Pill(five.transform(), "FiveNo", "LATER", kBottom,
                                              {340, 130}, {190, 130}, Brand::teal));
    view.fiveStarPopup = RefOf(five);

    // Must come after every panel is stored in the view, since each Ref is dereferenced. The list
    // holds pointers, so the loop works on the view's own fields without copying Refs.
    for (const auto* panel : {&view.generalPopup, &view.diamondPopup, &view.unitsPopup,
                              &view.ratePopup, &view.fiveStarPopup})
        (*panel)->SetActive(false);
    // Only the general popup's buttons are hidden one by one, as its set of buttons varies; those
    // of the other panels stay active and disappear with their panel.
    for (const auto* button : {&view.okButton, &view.yesButton, &view.noButton})
        (*button)->gameObject().SetActive(false);
    return RefOf(view);
}

}  // namespace

// The hub may be empty, so each use of it is guarded. It should already hold its storeScript,
// which the world step in GameScene.cpp sets before the screens step calls this.
void GameScreens::Build(Transform& canvas, const ScreenArt& art, const Ref<GameManager>& hub,
                        const Ref<ScreenHub>& port) {
    GameObject& overlay = BuildOverlay(canvas, port);
    if (hub) hub->gameplayScreen = RefOf(overlay);
    // BuildScreens in GameScene.cpp looks for a direct child of the canvas with this name to add
    // the offline screen, so keep both the name and the place.
    GameObject& manager = UiKit::Stretch(canvas, "UIManager");
    manager.AddComponent<UIScreenManager::UIManager>();
    BuildMainScreen(manager.transform(), art, port);
    // Under the settings and the popup: "Coming soon" shows over a result card.
    ResultScreens::Build(manager.transform(), art, port);
    // The idle screen sits under the settings and the popup, which it opens.
    Ref<IdleHub> idlePort;
    // IdleHub is a component on the hub's own object. When it is not there, idlePort stays empty
    // and is passed on as such to the idle screen.
    if (hub)
        if (auto* found = hub->gameObject().GetComponent<IdleHub>()) idlePort = RefOf(*found);
    IdleScreens::BuildGameplay(manager.transform(), idlePort);
    BuildSettings(manager.transform(), art, port);
    // Built last under the manager, so a popup opened from the settings lies over them.
    const Ref<PopupView> popup = BuildPopup(manager.transform(), art, port);
    // The idle effects float above every screen.
    UIEffects& effects = IdleScreens::BuildEffects(canvas);
    // Both hubs get the same UIEffects, so effects started through either one play in a single
    // layer.
    if (idlePort) idlePort->uiEffects = RefOf(effects);
    if (hub) hub->uiEffects = RefOf(effects);
    // The store links show their no-network message in the popup.
    if (hub && hub->storeScript)
        hub->storeScript->popupScreen = [popup](const std::string& title,
                                                const std::string& content, bool single) {
            // The callback is kept by the store script after Build returns, which is why it
            // captures the Ref by value and checks it before use.
            if (popup) popup->DisplayPopup(title, content, single);
        };
}

}  // namespace scenes
