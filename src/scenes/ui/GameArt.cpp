/*
 * Draws small textures on the CPU and hands them out as sprites. Icons are functions that give a
 * signed distance for a point, negative inside the shape; IconDistance picks one and the engine's
 * icon factory samples it. Shadows and gradients skip the factory: they take a zeroed texture from
 * Blank, write each pixel with Put and finish in Wrap. Nothing here caches the shadow or gradient,
 * so each call builds a new texture.
 */
#include "scenes/ui/GameArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"
#include "engine/ui/IconFactory.h"
#include "engine/ui/Sdf.h"

namespace scenes {
namespace {

using engine::Vector2;

// Shapes in icon units: the icon spans -1..1.
constexpr auto Circle = engine::Sdf::Circle;
constexpr auto Box = engine::Sdf::Box;
constexpr auto Segment = engine::Sdf::Segment;
constexpr auto Polygon = engine::Sdf::Polygon;
constexpr auto Union = engine::Sdf::Union;
constexpr auto Cut = engine::Sdf::Cut;

// A five-pointed star as the union of five thin triangles and a pentagon core.
float Star(Vector2 p, Vector2 c, float outer, float inner) {
    // Outer tips sit at even indices and inner notches at odd ones, 36 degrees apart, starting
    // with a tip straight up.
    std::array<Vector2, 10> v{};
    for (int i = 0; i < 10; ++i) {
        const float a = engine::Mathf::PI / 2 + static_cast<float>(i) * engine::Mathf::PI / 5;
        const float r = i % 2 == 0 ? outer : inner;
        v[static_cast<std::size_t>(i)] = c + Vector2{std::cos(a) * r, std::sin(a) * r};
    }
    // The core is grown by about a pixel of a 160-pixel icon so the arms overlap it: where
    // two shapes only touch, each covers half of the edge's pixels and a faint seam shows.
    float d = Polygon(p, {v[1], v[3], v[5], v[7], v[9]}) - 0.0125f;
    // Each arm joins a tip to the notches on both sides. Adding 10 before the remainder keeps the
    // index valid for the first arm, where i - 1 is -1 and must become 9.
    for (int i = 0; i < 10; i += 2) {
        const auto at = [&](int k) { return v[static_cast<std::size_t>((k + 10) % 10)]; };
        d = Union(d, Polygon(p, {at(i + 1), at(i - 1), at(i)}));
    }
    return d;
}

float Bucket(Vector2 p) {
    // A pail narrowing to the bottom, a rim, a handle arc and a plus badge.
    float d = Polygon(p, {{-0.62f, -0.72f}, {0.30f, -0.72f}, {0.44f, 0.22f}, {-0.76f, 0.22f}});
    d = Union(d, Box(p, {-0.16f, 0.28f}, {0.68f, 0.09f}, 0.06f));
    // The absolute value turns the disc's edge into a band 0.1 wide; the max on the next line then
    // keeps just the part above y = 0.34, leaving an arch.
    const float handle = std::fabs(Circle(p, {-0.16f, 0.28f}, 0.52f)) - 0.05f;
    d = Union(d, std::max(handle, -(p.y - 0.34f)));
    const float badge = Circle(p, {0.56f, 0.52f}, 0.34f);
    // A hole 0.1 larger in radius than the badge leaves a clear ring around it. The cut has to
    // come before the badge is joined, or it would remove the badge too.
    d = Cut(d, Circle(p, {0.56f, 0.52f}, 0.44f));
    const float plus = Union(Box(p, {0.56f, 0.52f}, {0.20f, 0.055f}, 0.03f),
                             Box(p, {0.56f, 0.52f}, {0.055f, 0.20f}, 0.03f));
    return Union(d, Cut(badge, plus));
}

float Video(Vector2 p) {
    // The body ends at x = -0.18 + 0.56 = 0.38 and the lens starts at 0.42, so a thin gap
    // separates them.
    const float body = Box(p, {-0.18f, 0}, {0.56f, 0.42f}, 0.14f);
    const float lens =
        Polygon(p, {{0.42f, -0.06f}, {0.86f, -0.38f}, {0.86f, 0.38f}, {0.42f, 0.06f}});
    const float play = Polygon(p, {{-0.34f, -0.2f}, {0.0f, 0.0f}, {-0.34f, 0.2f}});
    return Union(Cut(body, play), lens);
}

float Hand(Vector2 p) {
    // A pointing hand: index finger up, folded fingers, thumb, and two tap rings.
    float d = Box(p, {0.05f, -0.38f}, {0.36f, 0.34f}, 0.16f);
    d = Union(d, Segment(p, {-0.08f, -0.2f}, {-0.08f, 0.5f}, 0.12f));
    d = Union(d, Segment(p, {0.14f, -0.2f}, {0.14f, 0.04f}, 0.11f));
    d = Union(d, Segment(p, {0.32f, -0.24f}, {0.32f, -0.02f}, 0.10f));
    d = Union(d, Segment(p, {-0.30f, -0.34f}, {-0.48f, -0.1f}, 0.10f));
    // Same band-and-clip method as the bucket's handle, centred near the fingertip.
    const float ring = std::fabs(Circle(p, {-0.08f, 0.62f}, 0.26f)) - 0.035f;
    const float arc = std::max(ring, -(p.y - 0.66f));
    return Union(d, arc);
}

float Pencil(Vector2 p) {
    const float t = 45 * engine::Mathf::Deg2Rad;
    // Turns the point by -45 degrees so that the pencil can be laid out along the x axis of q. On
    // the icon its tip at q.x = -0.72 then points down and to the left.
    const Vector2 q{p.x * std::cos(t) + p.y * std::sin(t), -p.x * std::sin(t) + p.y * std::cos(t)};
    const float body = Box(q, {0.1f, 0}, {0.52f, 0.16f}, 0.04f);
    const float tip = Polygon(q, {{-0.42f, -0.16f}, {-0.42f, 0.16f}, {-0.72f, 0.0f}});
    // The narrow slot, q.x from 0.41 to 0.47, splits off the blunt end of the pencil.
    return Union(Cut(body, Box(q, {0.44f, 0}, {0.03f, 0.2f}, 0)), tip);
}

float Splotch(Vector2 p) {
    // A paint splat: a wobbly disc with droplets.
    const float a = std::atan2(p.y, p.x);
    // The angle is multiplied by whole numbers so the outline closes where atan2 jumps from pi to
    // -pi. The radius stays between 0.45 and 0.67.
    const float r = 0.56f + 0.07f * std::sin(5 * a) + 0.04f * std::sin(9 * a + 1);
    float d = p.magnitude() - r;
    d = Union(d, Circle(p, {0.78f, 0.44f}, 0.1f));
    d = Union(d, Circle(p, {-0.7f, -0.58f}, 0.08f));
    d = Union(d, Circle(p, {-0.78f, 0.5f}, 0.06f));
    return d;
}

float IconDistance(GameArt::Icon icon, Vector2 p) {
    switch (icon) {
        case GameArt::Icon::AddBucket:
            return Bucket(p);
        case GameArt::Icon::Star:
            return Star(p, {0, -0.04f}, 0.92f, 0.4f);
        case GameArt::Icon::Video:
            return Video(p);
        case GameArt::Icon::Hand:
            return Hand(p);
        case GameArt::Icon::Pencil:
            return Pencil(p);
        case GameArt::Icon::Splotch:
            return Splotch(p);
        case GameArt::Icon::Count:
            break;
    }
    // A positive distance means outside, so a value without a shape covers nothing.
    return 1;
}

std::shared_ptr<const engine::Sprite> Wrap(std::shared_ptr<engine::Texture> texture,
                                           const char* name) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    sprite->texture = std::move(texture);
    return sprite;
}

// Coordinates are not checked and must lie within the texture. In a texture 4 wide, pixel (3, 2)
// starts at byte (2 * 4 + 3) * 4 = 44. Clamping comes before the conversion, since a channel above
// 1 would not fit in a byte.
void Put(engine::Texture& t, int x, int y, engine::Color c) {
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(t.width) +
                           static_cast<std::size_t>(x)) *
                          4;
    t.rgba[i + 0] = static_cast<std::uint8_t>(std::lround(engine::Mathf::Clamp01(c.r) * 255));
    t.rgba[i + 1] = static_cast<std::uint8_t>(std::lround(engine::Mathf::Clamp01(c.g) * 255));
    t.rgba[i + 2] = static_cast<std::uint8_t>(std::lround(engine::Mathf::Clamp01(c.b) * 255));
    t.rgba[i + 3] = static_cast<std::uint8_t>(std::lround(engine::Mathf::Clamp01(c.a) * 255));
}

std::shared_ptr<engine::Texture> Blank(int width, int height) {
    auto t = std::make_shared<engine::Texture>();
    t->width = width;
    t->height = height;
    t->rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    t->version = 1;
    return t;
}

// Indexed by the value of GameArt::Icon, so the order must match the enum. A new icon needs a name
// here and a case in IconDistance.
constexpr const char* kIconNames[] = {"add-bucket", "star", "video", "hand", "pencil", "splotch"};

}  // namespace

std::shared_ptr<const engine::Sprite> GameArt::IconSprite(Icon icon, int size) {
    return engine::IconFactory::ShapeSprite(kIconNames[static_cast<int>(icon)], size,
                                            [icon](Vector2 p) { return IconDistance(icon, p); });
}

std::shared_ptr<const engine::Sprite> GameArt::ShadowSprite(int width, int height, float radius,
                                                            float blur) {
    const int w = std::max(4, width), h = std::max(4, height);
    auto t = Blank(w, h);
    // The shape is inset by the blur on every side, which leaves room for the fade to reach zero
    // at the border.
    const Vector2 half{static_cast<float>(w) / 2 - blur, static_cast<float>(h) / 2 - blur};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Vector2 p{static_cast<float>(x) + 0.5f - static_cast<float>(w) / 2,
                            static_cast<float>(y) + 0.5f - static_cast<float>(h) / 2};
            // The corner radius is limited to the shorter half side, beyond which a rounded box
            // has no meaning. With a blur of 9, a distance of -9 gives u = 1, the edge itself 0.5
            // and a distance of 9 gives 0.
            const float d = Box(p, {}, half, std::min(radius, std::min(half.x, half.y)));
            // A smooth fall-off from the shape's edge out to the texture's border.
            const float u = engine::Mathf::Clamp01(0.5f - d / (2 * blur));
            // Smoothstep flattens both ends of the ramp, so no visible line shows where the fade
            // starts or stops: u = 0.25 becomes about 0.16.
            Put(*t, x, y, engine::Color(1, 1, 1, u * u * (3 - 2 * u)));
        }
    return Wrap(std::move(t), "shadow");
}

std::shared_ptr<const engine::Sprite> GameArt::GradientSprite(engine::Color top,
                                                              engine::Color bottom, int height) {
    auto t = Blank(4, height);
    for (int y = 0; y < height; ++y) {
        // Rows run bottom to top.
        const float f = static_cast<float>(y) / static_cast<float>(height - 1);
        // The colour changes by row alone, so four equal columns are enough. Row 0 is exactly the
        // bottom colour and the last row exactly the top one.
        for (int x = 0; x < 4; ++x) Put(*t, x, y, engine::Color::Lerp(bottom, top, f));
    }
    return Wrap(std::move(t), "gradient");
}

}  // namespace scenes
