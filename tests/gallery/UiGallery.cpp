// Renders the UI toolkit's components (canvas layout, images with fills and corners, icons,
// texts, buttons in their states, a text field being edited, the joystick) through the GL
// renderer into PNG files for a person to look at: `splotchly_ui_gallery [output-folder]`.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Layers.h"
#include "engine/object/Scene.h"
#include "engine/platform/desktop/GlContext.h"
#include "engine/render/PngWriter.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IconFactory.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/VirtualJoystick.h"
#include "scenes/icons/GameIcons.h"

using namespace engine;

namespace {

// Layout in a 1080x1920 reference canvas; rendered at half size.
GameObject& Node(Scene& s, Transform& parent, const char* name, Vector2 anchor, Vector2 size,
                 Vector2 pos = {}) {
    GameObject& go = s.CreateGameObject(name, &parent);
    go.layer = Layers::UI;
    // The anchor is a fraction of the parent with y counted from the bottom, while size and pos
    // are canvas units. An anchor y of 0.95 on the 1920-high canvas lies 1824 units up.
    go.AddComponent<RectTransform>().Place(anchor, size, pos);
    return go;
}

// Returns the image so that a caller can go on to set a fill or reach its object. A radius of half
// the height gives round ends, as 60 does on a 120-high box, and on a square it gives a disc.
Image& Box(Scene& s, Transform& parent, const char* name, Vector2 anchor, Vector2 size, Color c,
           float radius = 0) {
    auto& img = Node(s, parent, name, anchor, size).AddComponent<Image>();
    img.color = c;
    img.cornerRadius = radius;
    return img;
}

// The text sits in a node of its own under the parent, so the size given here bounds its
// alignment: a left-aligned label starts at the left edge of this box, not of the parent.
Text& Label(Scene& s, Transform& parent, const char* text, Vector2 anchor, Vector2 size,
            float fontSize, TextAnchor align = TextAnchor::MiddleCenter, Color c = Color::white()) {
    auto& t = Node(s, parent, "Label", anchor, size).AddComponent<Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.alignment = align;
    t.color = c;
    return t;
}

// Sets up what the widget and icon scenes share and returns the root's transform as the parent for
// their content. The background is made first so that everything added later lies over it.
Transform& Screen(Scene& s) {
    GameObject& root = s.CreateGameObject("Canvas");
    root.layer = Layers::UI;
    root.AddComponent<Canvas>();
    s.CreateGameObject("EventSystem").AddComponent<EventSystem>();
    auto& bg = Node(s, root.transform(), "Background", {0.5f, 0.5f}, {0, 0});
    // The node was placed with a zero size, so its extent comes from this stretch over the canvas.
    bg.GetComponent<RectTransform>()->Stretch();
    bg.AddComponent<Image>().color = Color::FromBytes(40, 60, 90);
    return root.transform();
}

// No input module runs in this program. The pressed, edited and dragged states are therefore made
// by calling the components' own handlers, and each is left unfinished so that it still holds when
// the picture is taken.
void Widgets(Scene& s) {
    Transform& canvas = Screen(s);
    const Color orange = Color::FromBytes(255, 152, 0), green = Color::FromBytes(76, 175, 80);
    // Top bar: a rounded panel with a left-aligned title and a right-aligned counter.
    Box(s, canvas, "TopBar", {0.5f, 0.95f}, {1000, 120}, Color(0, 0, 0, 0.35f), 30);
    Label(s, canvas, "Level 12", {0.5f, 0.95f}, {940, 120}, 56, TextAnchor::MiddleLeft);
    Label(s, canvas, "1.25K cells", {0.5f, 0.95f}, {940, 120}, 44, TextAnchor::MiddleRight,
          Color::FromBytes(180, 255, 180));

    // Buttons: normal, pressed (tinted) and not interactable.
    const char* names[] = {"PLAY", "PRESSED", "DISABLED"};
    for (int i = 0; i < 3; ++i) {
        // Buttons step down by 0.08 of the height, 153.6 units, which leaves 33.6 between two
        // 120-high buttons.
        GameObject& b = Node(s, canvas, names[i], {0.5f, 0.8f - 0.08f * i}, {520, 120});
        auto& img = b.AddComponent<Image>();
        img.color = i == 0 ? green : orange;
        img.cornerRadius = 60;
        auto& button = b.AddComponent<Button>();
        Label(s, b.transform(), names[i], {0.5f, 0.5f}, {500, 110}, 52).bold = true;
        // There is no matching pointer-up, so the button stays pressed through the captured frame.
        if (i == 1) button.OnPointerDown({});
        if (i == 2) button.SetInteractable(false);
    }

    // Fill bars: horizontal at 25/50/100 %, and radial fills.
    const float fills[] = {0.25f, 0.5f, 1.0f};
    for (int i = 0; i < 3; ++i) {
        // The faint track has the same place and size as the bar and is created before it, so the
        // unfilled part of the bar shows the track.
        Box(s, canvas, "Track", {0.3f, 0.53f - 0.05f * i}, {520, 50}, Color(1, 1, 1, 0.2f), 25);
        auto& bar = Box(s, canvas, "Fill", {0.3f, 0.53f - 0.05f * i}, {520, 50}, orange, 25);
        bar.fillMethod = FillMethod::Horizontal;
        bar.SetFillAmount(fills[i]);
    }
    for (int i = 0; i < 3; ++i) {
        Box(s, canvas, "Dial", {0.78f, 0.53f - 0.07f * i}, {110, 110}, Color(1, 1, 1, 0.2f), 55);
        auto& dial = Box(s, canvas, "Radial", {0.78f, 0.53f - 0.07f * i}, {110, 110}, green, 55);
        dial.fillMethod = FillMethod::Radial360;
        // The middle dial fills the opposite way, to show both directions side by side.
        dial.fillForward = i != 1;
        // Scaled by 0.9 so that even the last dial keeps a gap that shows where its fill starts
        // and ends: 0.225, 0.45 and 0.9 of a turn, or 81, 162 and 324 degrees.
        dial.SetFillAmount(fills[i] * 0.9f);
    }

    // Text: wrapping and line breaks in a masked box.
    GameObject& note = Node(s, canvas, "Note", {0.5f, 0.27f}, {960, 200});
    note.AddComponent<Image>().color = Color(1, 1, 1, 0.9f);
    note.GetComponent<Image>()->cornerRadius = 20;
    note.AddComponent<RectMask>();
    Label(s, note.transform(),
          "Did you know? Paint buckets of your own colour fill the container on your back.\nSpray "
          "your house: "
          "wall, door, roof.",
          {0.5f, 0.5f}, {920, 180}, 36, TextAnchor::UpperLeft, Color::black());

    // A name field being edited, with its caret (kept lit).
    GameObject& field = Node(s, canvas, "Name", {0.5f, 0.15f}, {700, 100});
    field.AddComponent<Image>().cornerRadius = 20;
    auto& text = Label(s, field.transform(), "", {0.5f, 0.5f}, {660, 90}, 48,
                       TextAnchor::MiddleLeft, Color::black());
    auto& hint = Label(s, field.transform(), "Enter name...", {0.5f, 0.5f}, {660, 90}, 48,
                       TextAnchor::MiddleLeft, Color(0, 0, 0, 0.4f));
    auto& input = field.AddComponent<InputField>();
    // The field works on the two labels made above, one for the typed text and one for the hint,
    // so both must exist before they are linked here.
    input.textComponent = Ref<Text>(text);
    input.placeholder = Ref<Graphic>(hint);
    input.caretBlinkRate = 0;
    input.ActivateInputField();
    // The bytes C3 AB are the UTF-8 form of one letter, e with a diaeresis. The text is four bytes
    // but three characters, which puts the caret after a multi-byte character.
    input.SetText("Zo\xC3\xAB");

    // The joystick, pushed up and to the right.
    GameObject& area = Node(s, canvas, "Joystick", {0.5f, 0.5f}, {0, 0});
    area.GetComponent<RectTransform>()->Stretch();
    // Fully transparent, so the full-screen touch area does not cover the widgets beneath it.
    area.AddComponent<Image>().color = Color::clear();
    GameObject& ring = Node(s, area.transform(), "Ring", {0.2f, 0.06f}, {220, 220});
    auto& ringImage = ring.AddComponent<Image>();
    ringImage.sprite = IconFactory::CircleSprite(128);
    ringImage.color = Color(1, 1, 1, 0.3f);
    GameObject& knob = Node(s, ring.transform(), "Knob", {0.5f, 0.5f}, {100, 100});
    auto& knobImage = knob.AddComponent<Image>();
    knobImage.sprite = IconFactory::CircleSprite(128);
    knobImage.color = Color(1, 1, 1, 0.8f);
    auto& stick = area.AddComponent<VirtualJoystick>();
    stick.background = Ref<RectTransform>(*ring.GetComponent<RectTransform>());
    stick.handle = Ref<RectTransform>(*knob.GetComponent<RectTransform>());
    // A finger down on the ring's centre (108, 58 px), dragged up and to the right.
    PointerEventData finger;
    finger.position = {108, 58};
    stick.OnPointerDown(finger);
    // The drag is 30 px each way, 60 canvas units at half size. That is about 85 units along the
    // diagonal, inside the ring's radius of 110.
    finger.position = {138, 88};
    stick.OnDrag(finger);
}

// Lays the icons out three to a row, walking the enum from 0 up to Count, so its values must be
// contiguous and Count must stay last.
void Icons(Scene& s) {
    Transform& canvas = Screen(s);
    const int count = static_cast<int>(scenes::Icon::Count);
    for (int i = 0; i < count; ++i) {
        // Icon 4 is column 1, row 1, so its anchor is (0.50, 0.66). Four rows fit; a fifth would
        // be centred on the bottom edge, as 0.88 - 4 * 0.22 is 0, so more than twelve icons need a
        // tighter grid.
        const Vector2 anchor{0.17f + 0.33f * static_cast<float>(i % 3),
                             0.88f - 0.22f * static_cast<float>(i / 3)};
        Box(s, canvas, "Tile", anchor, {260, 260}, Color(1, 1, 1, 0.12f), 40);
        auto& icon = Node(s, canvas, "Icon", anchor, {180, 180}, {0, 20}).AddComponent<Image>();
        icon.sprite = scenes::GameIcons::IconSprite(static_cast<scenes::Icon>(i), 128);
        icon.color = i == static_cast<int>(scenes::Icon::Gems) ? Color::FromBytes(120, 220, 255)
                                                               : Color::white();
        // The temporary string gives Label a terminated pointer and lives until the end of this
        // statement. Around the anchor the icon spans -70 to 110 and the label -135 to -75, so
        // they do not overlap.
        Label(s, canvas, std::string(scenes::GameIcons::Name(static_cast<scenes::Icon>(i))).c_str(),
              anchor, {260, 60}, 30)
            .transform()
            .SetLocalPosition({0, -105, 0});
    }
}

// A phone with a notch and rounded corners: the unsafe edges shaded red, a menu laid out in a
// safe-area panel (level badge at the top, play button at the bottom), and a settings card
// faded and switched off by its canvas group.
void Groups(Scene& s) {
    // Insets are in screen pixels, while the shaded bars below are in canvas units, twice as many
    // at this size: 66 px is the 132-unit notch and 34 px the 68-unit home bar. Change them
    // together.
    s.engine().screen().safeInsets = {.left = 0, .right = 0, .top = 66, .bottom = 34};
    GameObject& root = s.CreateGameObject("Canvas");
    root.layer = Layers::UI;
    root.AddComponent<Canvas>();
    Transform& canvas = root.transform();
    auto& back = Node(s, canvas, "Back", {0.5f, 0.5f}, {1080, 1920}).AddComponent<Image>();
    back.color = Color(0.33f, 0.62f, 0.93f, 1);
    const Color unsafe(0.9f, 0.2f, 0.2f, 0.45f);
    // Moved down by half its height, so that the bar's top edge meets the top of the screen.
    Box(s, canvas, "Notch", {0.5f, 1}, {1080, 132}, unsafe)
        .transform()
        .SetLocalPosition({0, -66, 0});
    Box(s, canvas, "HomeBar", {0.5f, 0}, {1080, 68}, unsafe)
        .transform()
        .SetLocalPosition({0, 34, 0});

    GameObject& safe = s.CreateGameObject("Safe", &canvas);
    safe.layer = Layers::UI;
    safe.AddComponent<RectTransform>();
    // The panel gets no placement of its own, since the fitter sizes it to the safe area. Whatever
    // is anchored inside it keeps clear of the insets.
    safe.AddComponent<SafeAreaFitter>();
    auto& badge =
        Box(s, safe.transform(), "Level", {0.5f, 1}, {420, 110}, Color(1, 1, 1, 0.95f), 55);
    // With the pivot on the top edge, -20 is the gap between the badge's top and the safe area's
    // top. The badge thus starts 132 + 20 = 152 units, or 76 px, below the screen's top.
    badge.gameObject().GetComponent<RectTransform>()->SetPivot({0.5f, 1});
    badge.gameObject().GetComponent<RectTransform>()->SetAnchoredPosition({0, -20});
    Label(s, badge.transform(), "LEVEL 12", {0.5f, 0.5f}, {420, 110}, 56, TextAnchor::MiddleCenter,
          Color(0.2f, 0.3f, 0.5f, 1));
    auto& play =
        Box(s, safe.transform(), "Play", {0.5f, 0}, {520, 150}, Color(0.3f, 0.8f, 0.4f, 1), 75);
    // The mirror case: the pivot is on the bottom edge, so the button ends 40 units above the safe
    // area, 68 + 40 = 108 units from the screen's bottom.
    play.gameObject().GetComponent<RectTransform>()->SetPivot({0.5f, 0});
    play.gameObject().GetComponent<RectTransform>()->SetAnchoredPosition({0, 40});
    play.gameObject().AddComponent<Button>();
    Label(s, play.transform(), "TAP TO PLAY", {0.5f, 0.5f}, {520, 150}, 60);

    GameObject& card = Node(s, safe.transform(), "Settings", {0.5f, 0.5f}, {820, 760});
    auto& group = card.AddComponent<CanvasGroup>();
    group.alpha = 0.5f;
    // Set once on the card. The switch buttons below are not disabled one by one, so their look
    // shows whether the group's state reaches its children.
    group.SetInteractable(false);
    auto& panel = card.AddComponent<Image>();
    panel.color = Color(1, 1, 1, 1);
    panel.cornerRadius = 48;
    Label(s, card.transform(), "Settings", {0.5f, 1}, {820, 150}, 64, TextAnchor::MiddleCenter,
          Color(0.2f, 0.3f, 0.5f, 1))
        .transform()
        .SetLocalPosition({0, -90, 0});
    for (int i = 0; i < 3; ++i) {
        auto& row = Box(s, card.transform(), "Switch", {0.5f, 0.5f}, {640, 120},
                        Color(0.25f, 0.55f, 0.95f, 1), 60);
        // Row centres fall at 110, -60 and -230, leaving 50 units between the 120-high rows. The
        // last one ends at -290, inside the card's lower edge at -380.
        row.transform().SetLocalPosition({0, 110.0f - i * 170.0f, 0});
        row.gameObject().AddComponent<Button>();
        Label(s, row.transform(),
              i == 0   ? "Sound"
              : i == 1 ? "Music"
                       : "Haptics",
              {0.5f, 0.5f}, {640, 120}, 48);
    }
}

}  // namespace

// Builds each scene in turn, runs it briefly and saves one picture. A failed picture is counted
// and the rest still run; the exit code is 1 if the context or any picture failed.
int main(int argc, char** argv) {
    const std::filesystem::path out = argc > 1 ? argv[1] : "gallery-out";
    std::error_code ec;
    // An existing folder is no error. The error code is not examined, so the result of each write
    // decides success.
    std::filesystem::create_directories(out, ec);
    std::string error;
    std::shared_ptr<desktop::GlContext> context =
        desktop::GlContext::Create({.width = 540, .height = 960, .offscreen = true}, error);
    if (!context) {
        std::fprintf(stderr, "ui gallery: %s\n", error.c_str());
        return 1;
    }
    struct Shot {
        const char* name;
        std::function<void(Scene&)> build;
    };
    const Shot shots[] = {{"ui-widgets", Widgets}, {"ui-icons", Icons}, {"ui-groups", Groups}};
    int failures = 0;
    for (const Shot& shot : shots) {
        // A new engine for each shot keeps state such as the safe insets from leaking into the
        // next one. Only the GL context is shared.
        Engine engine(EngineConfig{.headless = true});
        auto& renderer = engine.AddModule<Renderer>(std::make_unique<gl::GlRenderer>(context));
        renderer.SetUiPass(
            [](Scene& scene, UiPainter& painter) { UiRenderer::Draw(scene, painter); });
        engine.scenes().CreateScene(shot.name);
        shot.build(engine.activeScene());
        // One frame runs before the captured one, so the picture is not taken of the scene's very
        // first frame.
        engine.RunFrames(1);
        bool written = false;
        const std::string path = (out / (std::string(shot.name) + ".png")).string();
        // The callback holds references to locals of this loop pass, so it must run within the
        // Frame call below. If it does not run by then, written stays false and the shot counts as
        // failed.
        renderer.RequestCapture([&](const Texture& img) { written = PngWriter::Write(path, img); });
        engine.Frame();
        std::printf("%-11s %s  ui draw calls %d, ui pass %.3f ms\n", shot.name,
                    written ? "ok" : "FAILED", renderer.stats().uiDrawCalls,
                    renderer.stats().uiSeconds * 1000);
        if (!written) ++failures;
    }
    return failures == 0 ? 0 : 1;
}
