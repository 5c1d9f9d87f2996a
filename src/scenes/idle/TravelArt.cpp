/*
 * Draws the stopwatch and puts together the small pieces that the reward and offer cards share.
 * Pieces whose number changes answer their label, so the caller can keep it and write the amount
 * later. Decorative images have raycasts turned off so that they do not catch presses meant for a
 * control.
 */
#include "scenes/idle/TravelArt.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/IconFactory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sdf.h"
#include "engine/ui/Text.h"
#include "scenes/ui/Brand.h"
#include "scenes/ui/UiKit.h"

namespace scenes {

using engine::Sdf;
using engine::Vector2;

std::shared_ptr<const engine::Sprite> TravelArt::Stopwatch(int size) {
    // The picture is a distance field: each Union adds one shape, namely the rim, two hands, the
    // hub, the stem, the crown and the slanted side button. The dial's centre is shifted to y
    // -0.1, which leaves room for the stem and crown at 0.6 and 0.76.
    return engine::IconFactory::ShapeSprite("stopwatch", size, [](Vector2 p) {
        const Vector2 c{0, -0.1f};
        float d = Sdf::Ring(p, c, 0.6f, 0.085f);
        d = Sdf::Union(d, Sdf::Segment(p, c, {0, 0.28f}, 0.07f));
        d = Sdf::Union(d, Sdf::Segment(p, c, {0.26f, -0.1f}, 0.07f));
        d = Sdf::Union(d, Sdf::Circle(p, c, 0.1f));
        d = Sdf::Union(d, Sdf::Box(p, {0, 0.6f}, {0.07f, 0.08f}, 0.02f));
        d = Sdf::Union(d, Sdf::Box(p, {0, 0.76f}, {0.2f, 0.07f}, 0.05f));
        return Sdf::Union(d, Sdf::Segment(p, {0.46f, 0.42f}, {0.58f, 0.54f}, 0.065f));
    });
}

void TravelArt::Badge(engine::Transform& card, std::shared_ptr<const engine::Sprite> icon,
                      engine::Color color, Vector2 offset) {
    // kBadgeOverhang in the header counts half of this size, 105, as a plain number, so the two
    // have to be changed together.
    constexpr float kSize = 210;
    UiKit::Shadow(card, {0.5f, 1}, {kSize, kSize}, offset, kSize / 2, 12);
    auto& ring =
        UiKit::Box(card, "Badge", {0.5f, 1}, {kSize, kSize}, offset, Brand::white, kSize / 2);
    ring.raycastTarget = false;
    // The face is 24 smaller than the ring, which leaves a white rim 12 wide all round.
    auto& face = UiKit::Box(ring.transform(), "Face", {0.5f, 0.5f}, {kSize - 24, kSize - 24}, {},
                            color, (kSize - 24) / 2);
    face.raycastTarget = false;
    auto& picture = UiKit::Box(face.transform(), "Icon", {0.5f, 0.5f},
                               {kSize * 0.56f, kSize * 0.56f}, {}, Brand::white);
    picture.sprite = std::move(icon);
    picture.raycastTarget = false;
}

engine::Text& TravelArt::Amount(engine::Transform& card,
                                std::shared_ptr<const engine::Sprite> cellsIcon, float top) {
    constexpr Vector2 kSize{720, 180};
    // A box is placed by its centre, so half the height is added to `top`: for 480 the centre lies
    // at -570 and the upper edge at -480.
    auto& strip = UiKit::Box(card, "Amount", {0.5f, 1}, kSize, {0, -top - kSize.y / 2},
                             Brand::sun.WithAlpha(0.18f), kSize.y / 2);
    strip.raycastTarget = false;
    auto& icon =
        UiKit::Box(strip.transform(), "CellsIcon", {0, 0.5f}, {124, 124}, {110, 0}, Brand::teal);
    icon.sprite = std::move(cellsIcon);
    icon.raycastTarget = false;
    return UiKit::Label(strip.transform(), "0", {0.5f, 0.5f}, {520, kSize.y}, {60, 0},
                        Brand::display * 0.72f, Brand::coral, engine::TextAnchor::MiddleCenter,
                        true);
}

engine::Text& TravelArt::LabelOf(engine::Button& pill) {
    engine::Transform& t = pill.transform();
    // The search runs from the last direct child to the first, so the text added last wins.
    // Testing before the decrement keeps the unsigned index right even with no children.
    for (std::size_t i = t.childCount(); i-- > 0;)
        if (auto* text = t.GetChild(i).gameObject().GetComponent<engine::Text>()) return *text;
    // A pill without text gets an empty label here, so the answered reference is valid in either
    // case.
    return UiKit::Label(t, "", {0.5f, 0.5f}, {100, 100}, {}, Brand::button, Brand::white);
}

engine::Text& TravelArt::PriceTag(engine::Transform& parent,
                                  std::shared_ptr<const engine::Sprite> icon,
                                  std::string_view amount, Vector2 position, engine::Color color) {
    engine::GameObject& row = UiKit::Node(parent, "Price", {0.5f, 0.5f}, {220, 60}, position);
    auto& picture = UiKit::Box(row.transform(), "Icon", {0.5f, 0.5f}, {50, 50}, {-50, 0}, color);
    picture.sprite = std::move(icon);
    picture.raycastTarget = false;
    return UiKit::Label(row.transform(), amount, {0.5f, 0.5f}, {120, 60}, {30, 0},
                        Brand::body * 0.9f, color, engine::TextAnchor::MiddleLeft, true);
}

}  // namespace scenes
