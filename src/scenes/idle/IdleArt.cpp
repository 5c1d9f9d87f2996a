/*
 * Draws the pictures of the idle screen in code and gathers them in one IdleArt. The cell is
 * painted in full colour by CellPicture, which stacks translucent layers with Over for every
 * pixel. The plain icons are distance functions, negative inside, that Shape turns into 128-pixel
 * sprites. The gem and gear come from GameIcons and the glow from GameArt. The dim forms keep the
 * outline of the full ones, so one can stand in for the other without a jump.
 */
#include "scenes/idle/IdleArt.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"
#include "engine/ui/IconFactory.h"
#include "engine/ui/Sdf.h"
#include "scenes/icons/GameIcons.h"
#include "scenes/ui/GameArt.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Vector2;
using S = engine::Sdf;

// Coverage of a shape edge one pixel wide.
float Cover(float distance, float pixel) { return engine::Mathf::Clamp01(0.5f - distance / pixel); }

// Lays one colour over another where neither is premultiplied by its alpha. The mix is divided by
// the resulting alpha, so a half-covered edge over nothing keeps the top's pure colour at alpha
// 0.5 instead of darkening.
Color Over(Color under, Color top, float alpha) {
    const float a = top.a * alpha;
    const float outA = a + under.a * (1 - a);
    // With nothing visible in either layer the division below would be by zero.
    if (outA <= 0) return Color::clear();
    const auto mix = [&](float u, float t) { return (t * a + u * under.a * (1 - a)) / outA; };
    return {mix(under.r, top.r), mix(under.g, top.g), mix(under.b, top.b), outA};
}

// The cell: a wobbly membrane, a lighter inside, a nucleus with its nucleolus, a few
// organelles and a glossy highlight. `grey` draws the resting form.
std::shared_ptr<const engine::Sprite> CellPicture(int size, bool grey) {
    auto t = std::make_shared<engine::Texture>();
    t->width = t->height = size;
    t->rgba.assign(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4, 0);
    t->version = 1;
    const float pixel = 2.0f / static_cast<float>(size);
    const auto tone = [grey](Color c) {
        if (!grey) return c;
        // The weights add up to 1, so this is a brightness. The membrane gives 0.048 + 0.396 +
        // 0.078 = 0.522 and becomes about (0.53, 0.53, 0.57), a slightly bluish grey.
        const float l = 0.3f * c.r + 0.55f * c.g + 0.15f * c.b;
        return Color(l * 0.9f + 0.06f, l * 0.9f + 0.06f, l + 0.05f, c.a);
    };
    const Color membrane = tone({0.16f, 0.72f, 0.52f, 1});
    const Color membraneDark = tone({0.07f, 0.50f, 0.42f, 1});
    const Color inside = tone({0.62f, 0.93f, 0.72f, 1});
    const Color nucleus = tone({0.53f, 0.36f, 0.88f, 1});
    const Color nucleolus = tone({0.33f, 0.20f, 0.66f, 1});
    const Color organelle = tone({1.0f, 0.66f, 0.36f, 1});
    // The layers go on from back to front, so the order of the Over calls below decides what hides
    // what.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const Vector2 p{(static_cast<float>(x) + 0.5f) * pixel - 1,
                            (static_cast<float>(y) + 0.5f) * pixel - 1};
            const float a = std::atan2(p.y, p.x);
            // The waves use whole multiples of the angle, so the outline closes without a step
            // where atan2 jumps from pi to -pi. The radius stays between 0.805 and 0.915, inside
            // the picture.
            const float r = 0.86f + 0.035f * std::sin(6 * a) + 0.02f * std::sin(11 * a + 2);
            const float outer = p.magnitude() - r;
            // The same outline drawn in by 0.1, so the membrane follows the wobble at an even
            // thickness.
            const float inner = p.magnitude() - (r - 0.1f);
            Color c = Color::clear();
            // Membrane, shaded darker to the lower right.
            const float shade = engine::Mathf::Clamp01(0.5f + 0.5f * (p.x - p.y) * 0.7f);
            c = Over(c, Color::Lerp(membrane, membraneDark, shade), Cover(outer, pixel));
            // The inside, lighter towards the upper left.
            const float glow = engine::Mathf::Clamp01(1 - (p - Vector2{-0.3f, 0.3f}).magnitude());
            // The glow is strongest at (-0.3, 0.3), where it mixes in 35% white, and fades out at
            // a distance of 1.
            c = Over(c, Color::Lerp(inside, Color(1, 1, 1, 1), glow * 0.35f), Cover(inner, pixel));
            // Organelles.
            const Vector2 dots[] = {
                {0.42f, 0.34f}, {-0.48f, -0.3f}, {0.3f, -0.5f}, {-0.2f, 0.55f}, {0.55f, -0.12f}};
            // At 0.9 strength a little of the inside shows through the dots.
            for (const Vector2& d : dots)
                c = Over(c, organelle, Cover(S::Circle(p, d, 0.075f), pixel) * 0.9f);
            const float er = S::Segment(p, {-0.58f, 0.12f}, {-0.42f, 0.36f}, 0.045f);
            c = Over(c, organelle, Cover(er, pixel) * 0.8f);
            // Nucleus and nucleolus.
            c = Over(c, nucleus, Cover(S::Circle(p, {0.05f, -0.04f}, 0.3f), pixel));
            c = Over(c, nucleolus, Cover(S::Circle(p, {0.12f, -0.1f}, 0.11f), pixel));
            c = Over(c, Color(1, 1, 1, 0.55f), Cover(S::Circle(p, {-0.04f, 0.06f}, 0.07f), pixel));
            // Gloss.
            const float gloss = S::Circle(p, {-0.38f, 0.46f}, 0.16f);
            // Six pixels of edge instead of one make the highlight soft, and multiplying by the
            // outline's coverage keeps it from spilling outside the cell.
            c = Over(c, Color(1, 1, 1, 0.45f), Cover(gloss, pixel * 6) * Cover(outer, pixel));
            const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(size) +
                                   static_cast<std::size_t>(x)) *
                                  4;
            // Nothing clamps here: the colours have to stay within 0 to 1, which the tones and the
            // mixing in Over keep to.
            t->rgba[i + 0] = static_cast<std::uint8_t>(std::lround(c.r * 255));
            t->rgba[i + 1] = static_cast<std::uint8_t>(std::lround(c.g * 255));
            t->rgba[i + 2] = static_cast<std::uint8_t>(std::lround(c.b * 255));
            t->rgba[i + 3] = static_cast<std::uint8_t>(std::lround(c.a * 255));
        }
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = grey ? "cell-dim" : "cell";
    sprite->texture = std::move(t);
    return sprite;
}

std::shared_ptr<const engine::Sprite> Shape(const char* name,
                                            const std::function<float(Vector2)>& distance) {
    return engine::IconFactory::ShapeSprite(name, 128, distance);
}

// The tip's base corners at (±0.45, 0) lie inside the disc, which is about 0.47 wide to each side
// there, so the outline shows no notch.
float Drop(Vector2 p) {
    const float body = S::Circle(p, {0, -0.22f}, 0.52f);
    const float tip = S::Polygon(p, {{-0.45f, -0.0f}, {0.45f, -0.0f}, {0, 0.82f}});
    return S::Union(body, tip);
}

float Hourglass(Vector2 p) {
    // Two caps, a glass outline and sand settling at the bottom.
    float d = S::Box(p, {0, 0.8f}, {0.6f, 0.08f}, 0.04f);
    d = S::Union(d, S::Box(p, {0, -0.8f}, {0.6f, 0.08f}, 0.04f));
    // The two halves meet at y = 0 in a neck 0.16 wide. The hollows stop at 0.12 above and below
    // it, so the neck itself stays solid.
    const float top = S::Polygon(p, {{-0.08f, 0}, {0.08f, 0}, {0.5f, 0.7f}, {-0.5f, 0.7f}});
    const float bottom = S::Polygon(p, {{-0.5f, -0.7f}, {0.5f, -0.7f}, {0.08f, 0}, {-0.08f, 0}});
    const float topHollow =
        S::Polygon(p, {{-0.03f, 0.12f}, {0.03f, 0.12f}, {0.34f, 0.6f}, {-0.34f, 0.6f}});
    const float bottomHollow =
        S::Polygon(p, {{-0.34f, -0.6f}, {0.34f, -0.6f}, {0.03f, -0.12f}, {-0.03f, -0.12f}});
    const float glass = S::Union(S::Cut(top, topHollow), S::Cut(bottom, bottomHollow));
    // The sand starts at -0.62, just below the hollow's floor at -0.6, so no line shows between
    // them.
    const float sand =
        S::Polygon(p, {{-0.34f, -0.62f}, {0.34f, -0.62f}, {0.06f, -0.3f}, {-0.06f, -0.3f}});
    const float grains = S::Polygon(p, {{-0.16f, 0.32f}, {0.16f, 0.32f}, {0.0f, 0.14f}});
    return S::Union(S::Union(d, glass), S::Union(sand, grains));
}

float Bag(Vector2 p) {
    const float body = S::Box(p, {0, -0.2f}, {0.62f, 0.56f}, 0.14f);
    // The body's top is at -0.2 + 0.56 = 0.36, which is also the ring's centre. Cutting away the
    // ring's part below that leaves a half loop standing on the bag.
    const float handle =
        S::Cut(S::Ring(p, {0, 0.36f}, 0.3f, 0.07f), S::Box(p, {0, 0.1f}, {0.5f, 0.26f}, 0));
    return S::Union(body, handle);
}

float Arrow(Vector2 p) {
    const float head = S::Polygon(p, {{-0.62f, 0.05f}, {0.62f, 0.05f}, {0, 0.8f}});
    // The shaft reaches up to y 0.07 and the head begins at 0.05, so they overlap.
    return S::Union(head, S::Box(p, {0, -0.38f}, {0.22f, 0.45f}, 0.06f));
}

float Flag(Vector2 p) {
    const float pole = S::Box(p, {-0.5f, 0}, {0.07f, 0.82f}, 0.04f);
    // The cloth starts at x -0.45, inside the pole, whose right edge is at -0.43.
    const float cloth = S::Polygon(p, {{-0.45f, 0.12f}, {0.7f, 0.46f}, {-0.45f, 0.8f}});
    return S::Union(pole, cloth);
}

float Bolt(Vector2 p) {
    // Two wedges joined by a short band (the polygons must be convex).
    const float upper = S::Polygon(p, {{-0.45f, -0.05f}, {0.06f, -0.05f}, {0.22f, 0.9f}});
    const float lower = S::Polygon(p, {{-0.22f, -0.9f}, {0.45f, 0.1f}, {-0.06f, 0.1f}});
    // The band covers y -0.055 to 0.105, the stretch where the two wedges pass each other.
    return S::Union(S::Union(upper, lower), S::Box(p, {0, 0.025f}, {0.22f, 0.08f}, 0));
}

float Moon(Vector2 p) {
    // The disc cut away is shifted up and to the right, so the crescent opens that way.
    float d = S::Cut(S::Circle(p, {0, 0}, 0.7f), S::Circle(p, {0.34f, 0.26f}, 0.56f));
    return S::Union(d, S::Circle(p, {0.55f, -0.45f}, 0.1f));
}

float Capacity(Vector2 p) {
    // Two stacked chevrons: more room.
    const auto chevron = [&](float y) {
        return S::Union(S::Segment(p, {-0.56f, y - 0.3f}, {0, y + 0.2f}, 0.12f),
                        S::Segment(p, {0, y + 0.2f}, {0.56f, y - 0.3f}, 0.12f));
    };
    // Each chevron spans from y - 0.3 to y + 0.2, so these run from 0 to 0.5 and from -0.55 to
    // -0.05, before the thickness of their strokes.
    return S::Union(chevron(0.3f), chevron(-0.25f));
}

float Spark(Vector2 p) {
    // A four-pointed twinkle.
    const float v = S::Polygon(p, {{0, 0.9f}, {-0.16f, 0}, {0, -0.9f}, {0.16f, 0}});
    const float h = S::Polygon(p, {{0.9f, 0}, {0, 0.16f}, {-0.9f, 0}, {0, -0.16f}});
    return S::Union(v, h);
}

float SmallCell(Vector2 p) {
    return S::Union(S::Ring(p, {0, 0}, 0.68f, 0.13f), S::Circle(p, {0.08f, -0.06f}, 0.26f));
}

}  // namespace

// Works out two cell pictures of 384 by 384, or 147,456 pixels each, on every call, so the result
// is worth keeping.
IdleArt IdleArt::Draw() {
    IdleArt a;
    a.cell = CellPicture(384, false);
    a.cellDim = CellPicture(384, true);
    a.glow = GameArt::ShadowSprite(256, 256, 128, 70);
    a.ring = Shape("ring", [](Vector2 p) { return S::Ring(p, {0, 0}, 0.9f, 0.07f); });
    a.cellIcon = Shape("cell-icon", SmallCell);
    // The same ring as in SmallCell but without the nucleus, so the two icons line up.
    a.cellIconDim = Shape("cell-icon-dim", [](Vector2 p) {
        return S::Ring(p, {0, 0}, 0.68f, 0.13f);
    });
    a.drop = Shape("drop", Drop);
    // The hole shares the centre of the drop's round part, leaving a wall of 0.52 - 0.3 = 0.22
    // around its lower side.
    a.dropDim = Shape("drop-dim", [](Vector2 p) {
        return S::Cut(Drop(p), S::Circle(p, {0, -0.22f}, 0.3f));
    });
    a.hourglass = Shape("hourglass", Hourglass);
    a.bag = Shape("bag", Bag);
    a.gem = GameIcons::IconSprite(Icon::Gems, 128);
    a.evolve = Shape("evolve", Arrow);
    a.flag = Shape("flag", Flag);
    a.bolt = Shape("bolt", Bolt);
    a.moon = Shape("moon", Moon);
    a.capacity = Shape("capacity", Capacity);
    a.spark = Shape("spark", Spark);
    a.gear = GameIcons::IconSprite(Icon::Gear, 128);
    return a;
}

}  // namespace scenes
