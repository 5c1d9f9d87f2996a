/*
 * Describes each icon as a signed distance function over a square of about -1 to 1 with y up:
 * negative inside the shape, positive outside. IconDistance picks the formula for an icon,
 * building it from the helpers above it with unions, cuts and intersections. DrawIcon and
 * IconSprite pass that same function to IconFactory, so texture and sprite have the same shape.
 * Name supplies the sprite's name from a table that must stay in step with the Icon enum.
 */
#include "scenes/icons/GameIcons.h"

#include <array>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/ui/IconFactory.h"
#include "engine/ui/Sdf.h"

namespace scenes {
namespace {

namespace Mathf = engine::Mathf;
using engine::Sdf;
using engine::Vector2;

// Cuts a wide band out of the shape first, then draws a thinner bar in it, which leaves a clear
// gap of 0.15 - 0.065 = 0.085 on both sides. Without the gap the bar would melt into a shape of
// the same colour.
float Slashed(Vector2 p, float shape) {
    const Vector2 a{-0.8f, 0.8f}, b{0.8f, -0.8f};
    return Sdf::Union(Sdf::Cut(shape, Sdf::Segment(p, a, b, 0.15f)), Sdf::Segment(p, a, b, 0.065f));
}

float Speaker(Vector2 p) {
    const float body = Sdf::Box(p, {-0.52f, 0}, {0.16f, 0.22f}, 0.04f);
    // The cone starts at x -0.42, inside the body that ends at -0.36, and has the body's height
    // there, so the two join without a seam.
    const float cone =
        Sdf::Polygon(p, {{-0.42f, -0.22f}, {-0.06f, -0.56f}, {-0.06f, 0.56f}, {-0.42f, 0.22f}});
    return Sdf::Union(body, cone);
}

float SoundWaves(Vector2 p) {
    // Moving the origin to x -0.1 lets both rings and the wedge share one centre. The arcs cross
    // the axis at x 0.26 and 0.56, clear of the speaker's cone.
    const Vector2 q = p - Vector2{-0.1f, 0};
    const float inner = Sdf::Both(Sdf::Ring(q, {}, 0.36f, 0.065f), Sdf::Wedge(q, 48));
    const float outer = Sdf::Both(Sdf::Ring(q, {}, 0.66f, 0.065f), Sdf::Wedge(q, 48));
    return Sdf::Union(inner, outer);
}

float Note(Vector2 p) {
    // Note heads are circles squashed to ellipses and tilted.
    auto head = [&](Vector2 c) {
        Vector2 q = p - c;
        const float t = 20 * Mathf::Deg2Rad;
        // Turns the sample point back by 20 degrees, which is the same as tilting the head 20
        // degrees counterclockwise.
        q = {q.x * std::cos(t) + q.y * std::sin(t), -q.x * std::sin(t) + q.y * std::cos(t)};
        // Dividing x by 1.3 widens the circle to a half-width of 0.195 against a half-height of
        // 0.15. The result is no longer an exact distance along x, but its sign is still right.
        return (Vector2{q.x / 1.3f, q.y}.magnitude() - 0.15f);
    };
    float d = Sdf::Union(head({-0.42f, -0.5f}), head({0.36f, -0.34f}));
    // Each stem stands 0.18 to the right of its head's centre, just inside the ellipse, so they
    // join.
    d = Sdf::Union(d, Sdf::Segment(p, {-0.24f, -0.46f}, {-0.24f, 0.52f}, 0.055f));
    d = Sdf::Union(d, Sdf::Segment(p, {0.54f, -0.3f}, {0.54f, 0.68f}, 0.055f));
    // The beam runs from -0.295 to 0.595, the outer edges of the two stems (-0.24 - 0.055 and 0.54
    // + 0.055), and rises by 0.16 like the heads do.
    d = Sdf::Union(
        d, Sdf::Polygon(p, {{-0.295f, 0.38f}, {0.595f, 0.54f}, {0.595f, 0.74f}, {-0.295f, 0.58f}}));
    return d;
}

float Phone(Vector2 p) {
    float d = Sdf::Cut(Sdf::Box(p, {}, {0.3f, 0.56f}, 0.1f),
                       Sdf::Box(p, {0, 0.02f}, {0.21f, 0.42f}, 0.03f));
    // Mirrored shake lines, the outer one shorter than the inner one.
    for (float side : {-1.0f, 1.0f}) {
        d = Sdf::Union(d, Sdf::Segment(p, {side * 0.5f, -0.28f}, {side * 0.5f, 0.28f}, 0.05f));
        d = Sdf::Union(d, Sdf::Segment(p, {side * 0.7f, -0.16f}, {side * 0.7f, 0.16f}, 0.05f));
    }
    return d;
}

float IconDistance(Icon icon, Vector2 p) {
    switch (icon) {
        case Icon::Gear: {
            float d = Sdf::Circle(p, {}, 0.6f);
            for (int i = 0; i < 8; ++i) {
                // The teeth are 45 degrees apart. Instead of turning the tooth, the point is
                // turned back by the tooth's angle and tested against one box on the +x axis.
                const float a = static_cast<float>(i) * Mathf::PI / 4;
                const Vector2 r{p.x * std::cos(a) + p.y * std::sin(a),
                                -p.x * std::sin(a) + p.y * std::cos(a)};
                // The tooth spans 0.56 to 0.88 from the centre, so its root lies inside the disc
                // of 0.6 and leaves no gap.
                d = Sdf::Union(d, Sdf::Box(r, {0.72f, 0}, {0.16f, 0.14f}, 0.03f));
            }
            return Sdf::Cut(d, Sdf::Circle(p, {}, 0.25f));
        }
        case Icon::Sound:
            return Sdf::Union(Speaker(p), SoundWaves(p));
        // The cross takes the place of the sound waves, so this icon needs no slash over the
        // speaker.
        case Icon::SoundOff: {
            const Vector2 c{0.42f, 0};
            const float x = Sdf::Union(
                Sdf::Segment(p, c + Vector2{-0.2f, -0.2f}, c + Vector2{0.2f, 0.2f}, 0.065f),
                Sdf::Segment(p, c + Vector2{-0.2f, 0.2f}, c + Vector2{0.2f, -0.2f}, 0.065f));
            return Sdf::Union(Speaker(p), x);
        }
        case Icon::Music:
            return Note(p);
        case Icon::MusicOff:
            return Slashed(p, Note(p));
        case Icon::Haptics:
            return Phone(p);
        case Icon::HapticsOff:
            return Slashed(p, Phone(p));
        case Icon::Share: {
            const Vector2 a{0.42f, 0.52f}, b{-0.42f, 0}, c{0.42f, -0.52f};
            float d = Sdf::Union(Sdf::Circle(p, a, 0.2f),
                                 Sdf::Union(Sdf::Circle(p, b, 0.2f), Sdf::Circle(p, c, 0.2f)));
            // The links run from centre to centre, and the discs cover their ends.
            return Sdf::Union(
                d, Sdf::Union(Sdf::Segment(p, a, b, 0.06f), Sdf::Segment(p, b, c, 0.06f)));
        }
        case Icon::Privacy: {
            const float shield = Sdf::Polygon(p, {{0, -0.84f},
                                                  {0.62f, -0.12f},
                                                  {0.62f, 0.56f},
                                                  {0, 0.82f},
                                                  {-0.62f, 0.56f},
                                                  {-0.62f, -0.12f}});
            const float tick = Sdf::Union(Sdf::Segment(p, {-0.3f, 0.02f}, {-0.07f, -0.24f}, 0.075f),
                                          Sdf::Segment(p, {-0.07f, -0.24f}, {0.32f, 0.3f}, 0.075f));
            // The tick is a hole in the shield, so it stays transparent when the icon is tinted.
            return Sdf::Cut(shield, tick);
        }
        case Icon::Close:
            return Sdf::Union(Sdf::Segment(p, {-0.55f, -0.55f}, {0.55f, 0.55f}, 0.12f),
                              Sdf::Segment(p, {-0.55f, 0.55f}, {0.55f, -0.55f}, 0.12f));
        case Icon::Gems: {
            const float gem = Sdf::Polygon(
                p, {{0, -0.8f}, {0.78f, 0.16f}, {0.46f, 0.58f}, {-0.46f, 0.58f}, {-0.78f, 0.16f}});
            // The facet lines are cut out of the gem. They run a little past its outline, to 0.8
            // against a corner at 0.78, so that each cut opens fully at the edge.
            float facets = Sdf::Segment(p, {-0.8f, 0.16f}, {0.8f, 0.16f}, 0.028f);
            facets = Sdf::Union(facets, Sdf::Segment(p, {-0.24f, 0.16f}, {0, -0.8f}, 0.028f));
            facets = Sdf::Union(facets, Sdf::Segment(p, {0.24f, 0.16f}, {0, -0.8f}, 0.028f));
            facets = Sdf::Union(facets, Sdf::Segment(p, {-0.24f, 0.16f}, {-0.1f, 0.6f}, 0.028f));
            facets = Sdf::Union(facets, Sdf::Segment(p, {0.24f, 0.16f}, {0.1f, 0.6f}, 0.028f));
            return Sdf::Cut(gem, facets);
        }
        case Icon::Cells: {
            float d = Sdf::Ring(p, {}, 0.72f, 0.07f);
            d = Sdf::Union(d, Sdf::Circle(p, {0.14f, 0.1f}, 0.26f));
            d = Sdf::Union(d, Sdf::Circle(p, {-0.36f, -0.3f}, 0.08f));
            d = Sdf::Union(d, Sdf::Circle(p, {-0.38f, 0.32f}, 0.06f));
            d = Sdf::Union(d, Sdf::Circle(p, {0.36f, -0.4f}, 0.07f));
            return d;
        }
        case Icon::Count:
            break;
    }
    // A distance of 1 is well outside any shape, so an unknown value draws an empty picture.
    return 1;
}

// Listed in the order of Icon. Too many names fail to compile, but a missing one leaves an empty
// entry at the end, so add an icon and its name at the same position.
constexpr std::array<std::string_view, static_cast<std::size_t>(Icon::Count)> kNames = {
    "gear",        "sound", "sound-off", "music", "music-off", "haptics",
    "haptics-off", "share", "privacy",   "close", "gems",      "cells"};

}  // namespace

std::shared_ptr<engine::Texture> GameIcons::DrawIcon(Icon icon, int size) {
    return engine::IconFactory::DrawShape(size,
                                          [icon](Vector2 p) { return IconDistance(icon, p); });
}

std::shared_ptr<const engine::Sprite> GameIcons::IconSprite(Icon icon, int size) {
    return engine::IconFactory::ShapeSprite(std::string(Name(icon)), size,
                                            [icon](Vector2 p) { return IconDistance(icon, p); });
}

std::string_view GameIcons::Name(Icon icon) {
    const auto i = static_cast<std::size_t>(icon);
    // Count and anything above it fail this test, so the table is not read past its end.
    return i < kNames.size() ? kNames[i] : "";
}

}  // namespace scenes
