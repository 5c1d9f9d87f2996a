/*
 * Assembles the game's UI from small builders that call each other. Node and Stretch create an
 * object in the parent's scene, put it on the UI layer and give it a RectTransform; Box, Label and
 * Shadow add one graphic to such an object; Card, Pill and Round combine these. Children are
 * created back to front, so a shadow comes before the face it lies under, and icon and label come
 * last. The graphics laid over or around a button's face have raycasts switched off, which leaves
 * touches to the face.
 */
#include "scenes/ui/UiKit.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/Layers.h"
#include "engine/object/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/ui/Brand.h"
#include "scenes/ui/GameArt.h"
#include "screens/manager/UScreenBaseAnimation.h"

namespace scenes {

using engine::Color;
using engine::GameObject;

GameObject& UiKit::Node(engine::Transform& parent, std::string name, Vector2 anchor, Vector2 size,
                        Vector2 position) {
    GameObject& go = parent.gameObject().scene().CreateGameObject(std::move(name), &parent);
    go.layer = engine::Layers::UI;
    go.AddComponent<engine::RectTransform>().Place(anchor, size, position);
    return go;
}

GameObject& UiKit::Canvas(engine::Scene& scene) {
    GameObject& canvas = scene.CreateGameObject("Canvas");
    canvas.layer = engine::Layers::UI;
    canvas.AddComponent<engine::Canvas>();
    return canvas;
}

// The root is a separate child so that hiding it leaves the holder active, and with it the view
// that Screen adds there. The transition component is added before the root is switched off.
GameObject& UiKit::ScreenRoot(GameObject& holder, const std::string& name, bool shown) {
    GameObject& root = Stretch(holder.transform(), name);
    root.AddComponent<UScreenBaseAnimation>();
    if (!shown) root.SetActive(false);
    return root;
}

GameObject& UiKit::Stretch(engine::Transform& parent, std::string name, float inset) {
    GameObject& go = parent.gameObject().scene().CreateGameObject(std::move(name), &parent);
    go.layer = engine::Layers::UI;
    go.AddComponent<engine::RectTransform>().Stretch(inset);
    return go;
}

engine::Image& UiKit::Box(engine::Transform& parent, std::string name, Vector2 anchor, Vector2 size,
                          Vector2 position, Color color, float radius) {
    auto& image =
        Node(parent, std::move(name), anchor, size, position).AddComponent<engine::Image>();
    image.color = color;
    image.cornerRadius = radius;
    return image;
}

engine::Image& UiKit::Shadow(engine::Transform& parent, Vector2 anchor, Vector2 size,
                             Vector2 position, float radius, float lift) {
    // Drawn at a quarter of the layout size: the blur hides the low resolution.
    constexpr float kBlur = 36;
    // The texture includes the blur margin on each side, so the solid part keeps the size of the
    // box. For a box of 800x600 the element is 872x672 and the texture 218x168, with a blur of 9
    // pixels.
    const Vector2 grown{size.x + 2 * kBlur, size.y + 2 * kBlur};
    // Positions grow upwards, so subtracting a positive lift lowers the shadow.
    auto& image =
        Box(parent, "Shadow", anchor, grown, {position.x, position.y - lift}, Brand::shadow);
    image.sprite = GameArt::ShadowSprite(static_cast<int>(grown.x / 4),
                                         static_cast<int>(grown.y / 4), radius / 4, kBlur / 4);
    // The shadow reaches 36 units beyond its box on each side; as a raycast target it would catch
    // touches outside the visible shape.
    image.raycastTarget = false;
    return image;
}

GameObject& UiKit::Card(engine::Transform& parent, std::string name, Vector2 anchor, Vector2 size,
                        Vector2 position) {
    GameObject& card = Node(parent, std::move(name), anchor, size, position);
    // Shadow first, face second: content added to the returned element later becomes a later
    // sibling and lands over both.
    Shadow(card.transform(), {0.5f, 0.5f}, size, {}, Brand::cardRadius, 22);
    auto& face = Stretch(card.transform(), "Face").AddComponent<engine::Image>();
    face.color = Brand::card;
    face.cornerRadius = Brand::cardRadius;
    return card;
}

engine::Text& UiKit::Label(engine::Transform& parent, std::string_view text, Vector2 anchor,
                           Vector2 size, Vector2 position, float fontSize, Color color,
                           engine::TextAnchor align, bool bold) {
    auto& label = Node(parent, "Label", anchor, size, position).AddComponent<engine::Text>();
    label.text = std::string(text);
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = align;
    label.bold = bold;
    // Text often lies over a button's face and must not take the touch meant for it.
    label.raycastTarget = false;
    return label;
}

engine::Text& UiKit::Title(engine::Transform& parent, std::string_view text, Vector2 anchor,
                           Vector2 size, Vector2 position, float fontSize, Color color,
                           Color shade) {
    // The offset grows with the type: 84 units of font size give a drop of about 5.
    const float drop = fontSize * 0.06f;
    // The shade is a sibling of its own, named apart from the returned label. Changing the
    // returned label's text later leaves the shade as it was, which is why rewritten titles need a
    // TextShade.
    Label(parent, text, anchor, size, {position.x, position.y - drop}, fontSize, shade,
          engine::TextAnchor::MiddleCenter, true)
        .gameObject()
        .name = "TitleShade";
    return Label(parent, text, anchor, size, position, fontSize, color,
                 engine::TextAnchor::MiddleCenter, true);
}

// A button's object holds its shadow, then its coloured face (the raycast target and the
// tinted graphic), then its icon and label; popping or hiding the object takes all along.
engine::Button& UiKit::Pill(engine::Transform& parent, std::string name, std::string_view label,
                            Vector2 anchor, Vector2 size, Vector2 position, Color color,
                            std::shared_ptr<const engine::Sprite> icon, bool holder) {
    // Without a holder the button takes the requested placement itself. With one, the holder takes
    // it and the button sits centred inside at the same size, so popping the holder scales the
    // button about its own middle.
    engine::Transform* host = &parent;
    Vector2 at = position;
    Vector2 hostAnchor = anchor;
    if (holder) {
        host = &Node(parent, name + "Holder", anchor, size, position).transform();
        at = {};
        hostAnchor = {0.5f, 0.5f};
    }
    // The name is moved from here, so the holder's name has to be built earlier.
    GameObject& object = Node(*host, std::move(name), hostAnchor, size, at);
    Shadow(object.transform(), {0.5f, 0.5f}, size, {}, size.y / 2, 10);
    auto& face = Stretch(object.transform(), "Face").AddComponent<engine::Image>();
    face.color = color;
    // A radius of half the height turns both ends into half circles.
    face.cornerRadius = size.y / 2;
    auto& button = object.AddComponent<engine::Button>();
    button.targetGraphic = engine::Ref<engine::Graphic>(face);
    const float iconSize = size.y * 0.56f;
    // Low buttons get smaller text: a height of 100 gives 44, while heights from about 128 up stay
    // at the button size of the type scale.
    const float fontSize = std::min(Brand::button, size.y * 0.44f);
    float textShift = 0;
    if (icon) {
        // Icon and label centred together.
        const float textWidth = static_cast<float>(label.size()) * fontSize * 0.62f;
        // Height 100 and the label "Play" give an icon of 56, a gap of 20 and an estimated text
        // width of about 109, so 185 in all. The icon's centre goes to about -64.6 and the text's
        // to 38, which leaves the pair centred on the button.
        const float width = iconSize + 20 + textWidth;
        auto& image = Box(object.transform(), "Icon", {0.5f, 0.5f}, {iconSize, iconSize},
                          {-width / 2 + iconSize / 2, 0}, Brand::white);
        image.sprite = std::move(icon);
        image.raycastTarget = false;
        textShift = (iconSize + 20) / 2;
    }
    Label(object.transform(), label, {0.5f, 0.5f}, {size.x - 40, size.y}, {textShift, 0}, fontSize,
          Brand::white, engine::TextAnchor::MiddleCenter, true);
    return button;
}

engine::Button& UiKit::Round(engine::Transform& parent, std::string name,
                             std::shared_ptr<const engine::Sprite> icon, Vector2 anchor,
                             float diameter, Vector2 position, Color color, Color iconColor) {
    engine::Transform& holder =
        Node(parent, name + "Holder", anchor, {diameter, diameter}, position).transform();
    // The holder carries the placement; the button stays at its centre, so a pop of the parent
    // does not disturb the layout position.
    GameObject& object = Node(holder, std::move(name), {0.5f, 0.5f}, {diameter, diameter});
    Shadow(object.transform(), {0.5f, 0.5f}, {diameter, diameter}, {}, diameter / 2, 10);
    auto& face = Stretch(object.transform(), "Face").AddComponent<engine::Image>();
    face.color = color;
    face.cornerRadius = diameter / 2;
    auto& button = object.AddComponent<engine::Button>();
    button.targetGraphic = engine::Ref<engine::Graphic>(face);
    auto& image = Box(object.transform(), "Icon", {0.5f, 0.5f},
                      {diameter * 0.58f, diameter * 0.58f}, {}, iconColor);
    image.sprite = std::move(icon);
    image.raycastTarget = false;
    return button;
}

engine::Image& UiKit::Backdrop(engine::Transform& parent) {
    // Raycasts are left as Image sets them, unlike on shadows and icons, because this layer has to
    // stop touches from reaching what lies behind.
    auto& image = Stretch(parent, "Backdrop").AddComponent<engine::Image>();
    image.color = Brand::backdrop;
    return image;
}

}  // namespace scenes
