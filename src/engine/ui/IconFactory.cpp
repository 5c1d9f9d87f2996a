#include "engine/ui/IconFactory.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

namespace {

// --- Signed distances (negative inside), in icon units: the icon spans -1..1 ---------

float Circle(Vector2 p, Vector2 c, float r) { return (p - c).magnitude() - r; }

float Box(Vector2 p, Vector2 c, Vector2 half, float radius) {
    const Vector2 q{std::fabs(p.x - c.x) - (half.x - radius),
                    std::fabs(p.y - c.y) - (half.y - radius)};
    const Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return outside.magnitude() + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Segment(Vector2 p, Vector2 a, Vector2 b, float halfWidth) {
    const Vector2 pa = p - a, ba = b - a;
    const float h = Mathf::Clamp01(Vector2::Dot(pa, ba) / Vector2::Dot(ba, ba));
    return (pa - ba * h).magnitude() - halfWidth;
}

float Ring(Vector2 p, Vector2 c, float r, float halfWidth) {
    return std::fabs((p - c).magnitude() - r) - halfWidth;
}

// A convex polygon given counter-clockwise (exact inside, close enough outside for edges).
float Polygon(Vector2 p, std::initializer_list<Vector2> points) {
    float d = -1e9f;
    const Vector2* v = points.begin();
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 a = v[i], b = v[(i + 1) % n];
        const Vector2 edge = (b - a).normalized();
        const Vector2 outward{edge.y, -edge.x};
        d = std::max(d, Vector2::Dot(p - a, outward));
    }
    return d;
}

// The part of the plane within `halfAngle` degrees of the +x axis.
float Wedge(Vector2 p, float halfAngle) {
    const float t = halfAngle * Mathf::Deg2Rad;
    const Vector2 upper{-std::sin(t), std::cos(t)}, lower{-std::sin(t), -std::cos(t)};
    return std::max(Vector2::Dot(p, upper), Vector2::Dot(p, lower));
}

float Union(float a, float b) { return std::min(a, b); }
float Cut(float a, float b) { return std::max(a, -b); }
float Both(float a, float b) { return std::max(a, b); }

float Slashed(Vector2 p, float shape) {
    const Vector2 a{-0.8f, 0.8f}, b{0.8f, -0.8f};
    return Union(Cut(shape, Segment(p, a, b, 0.15f)), Segment(p, a, b, 0.065f));
}

float Speaker(Vector2 p) {
    const float body = Box(p, {-0.52f, 0}, {0.16f, 0.22f}, 0.04f);
    const float cone =
        Polygon(p, {{-0.42f, -0.22f}, {-0.06f, -0.56f}, {-0.06f, 0.56f}, {-0.42f, 0.22f}});
    return Union(body, cone);
}

float SoundWaves(Vector2 p) {
    const Vector2 q = p - Vector2{-0.1f, 0};
    const float inner = Both(Ring(q, {}, 0.36f, 0.065f), Wedge(q, 48));
    const float outer = Both(Ring(q, {}, 0.66f, 0.065f), Wedge(q, 48));
    return Union(inner, outer);
}

float Note(Vector2 p) {
    // Note heads are circles squashed to ellipses and tilted.
    auto head = [&](Vector2 c) {
        Vector2 q = p - c;
        const float t = 20 * Mathf::Deg2Rad;
        q = {q.x * std::cos(t) + q.y * std::sin(t), -q.x * std::sin(t) + q.y * std::cos(t)};
        return (Vector2{q.x / 1.3f, q.y}.magnitude() - 0.15f);
    };
    float d = Union(head({-0.42f, -0.5f}), head({0.36f, -0.34f}));
    d = Union(d, Segment(p, {-0.24f, -0.46f}, {-0.24f, 0.52f}, 0.055f));
    d = Union(d, Segment(p, {0.54f, -0.3f}, {0.54f, 0.68f}, 0.055f));
    d = Union(d,
              Polygon(p, {{-0.295f, 0.38f}, {0.595f, 0.54f}, {0.595f, 0.74f}, {-0.295f, 0.58f}}));
    return d;
}

float Phone(Vector2 p) {
    float d = Cut(Box(p, {}, {0.3f, 0.56f}, 0.1f), Box(p, {0, 0.02f}, {0.21f, 0.42f}, 0.03f));
    for (float side : {-1.0f, 1.0f}) {
        d = Union(d, Segment(p, {side * 0.5f, -0.28f}, {side * 0.5f, 0.28f}, 0.05f));
        d = Union(d, Segment(p, {side * 0.7f, -0.16f}, {side * 0.7f, 0.16f}, 0.05f));
    }
    return d;
}

float IconDistance(Icon icon, Vector2 p) {
    switch (icon) {
        case Icon::Gear: {
            float d = Circle(p, {}, 0.6f);
            for (int i = 0; i < 8; ++i) {
                const float a = static_cast<float>(i) * Mathf::PI / 4;
                const Vector2 r{p.x * std::cos(a) + p.y * std::sin(a),
                                -p.x * std::sin(a) + p.y * std::cos(a)};
                d = Union(d, Box(r, {0.72f, 0}, {0.16f, 0.14f}, 0.03f));
            }
            return Cut(d, Circle(p, {}, 0.25f));
        }
        case Icon::Sound:
            return Union(Speaker(p), SoundWaves(p));
        case Icon::SoundOff: {
            const Vector2 c{0.42f, 0};
            const float x =
                Union(Segment(p, c + Vector2{-0.2f, -0.2f}, c + Vector2{0.2f, 0.2f}, 0.065f),
                      Segment(p, c + Vector2{-0.2f, 0.2f}, c + Vector2{0.2f, -0.2f}, 0.065f));
            return Union(Speaker(p), x);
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
            float d = Union(Circle(p, a, 0.2f), Union(Circle(p, b, 0.2f), Circle(p, c, 0.2f)));
            return Union(d, Union(Segment(p, a, b, 0.06f), Segment(p, b, c, 0.06f)));
        }
        case Icon::Privacy: {
            const float shield = Polygon(p, {{0, -0.84f},
                                             {0.62f, -0.12f},
                                             {0.62f, 0.56f},
                                             {0, 0.82f},
                                             {-0.62f, 0.56f},
                                             {-0.62f, -0.12f}});
            const float tick = Union(Segment(p, {-0.3f, 0.02f}, {-0.07f, -0.24f}, 0.075f),
                                     Segment(p, {-0.07f, -0.24f}, {0.32f, 0.3f}, 0.075f));
            return Cut(shield, tick);
        }
        case Icon::Close:
            return Union(Segment(p, {-0.55f, -0.55f}, {0.55f, 0.55f}, 0.12f),
                         Segment(p, {-0.55f, 0.55f}, {0.55f, -0.55f}, 0.12f));
        case Icon::Gems: {
            const float gem = Polygon(
                p, {{0, -0.8f}, {0.78f, 0.16f}, {0.46f, 0.58f}, {-0.46f, 0.58f}, {-0.78f, 0.16f}});
            float facets = Segment(p, {-0.8f, 0.16f}, {0.8f, 0.16f}, 0.028f);
            facets = Union(facets, Segment(p, {-0.24f, 0.16f}, {0, -0.8f}, 0.028f));
            facets = Union(facets, Segment(p, {0.24f, 0.16f}, {0, -0.8f}, 0.028f));
            facets = Union(facets, Segment(p, {-0.24f, 0.16f}, {-0.1f, 0.6f}, 0.028f));
            facets = Union(facets, Segment(p, {0.24f, 0.16f}, {0.1f, 0.6f}, 0.028f));
            return Cut(gem, facets);
        }
        case Icon::Cells: {
            float d = Ring(p, {}, 0.72f, 0.07f);
            d = Union(d, Circle(p, {0.14f, 0.1f}, 0.26f));
            d = Union(d, Circle(p, {-0.36f, -0.3f}, 0.08f));
            d = Union(d, Circle(p, {-0.38f, 0.32f}, 0.06f));
            d = Union(d, Circle(p, {0.36f, -0.4f}, 0.07f));
            return d;
        }
        case Icon::Count:
            break;
    }
    return 1;
}

std::shared_ptr<Texture> Rasterise(int width, int height, float unitsPerPixel,
                                   const std::function<float(Vector2)>& sdf, Vector2 origin) {
    auto texture = std::make_shared<Texture>();
    texture->width = std::max(1, width);
    texture->height = std::max(1, height);
    texture->rgba.assign(
        static_cast<std::size_t>(texture->width) * static_cast<std::size_t>(texture->height) * 4,
        255);
    for (int row = 0; row < texture->height; ++row) {
        for (int col = 0; col < texture->width; ++col) {
            const Vector2 p{origin.x + (static_cast<float>(col) + 0.5f) * unitsPerPixel,
                            origin.y + (static_cast<float>(row) + 0.5f) * unitsPerPixel};
            const float coverage = Mathf::Clamp01(0.5f - sdf(p) / unitsPerPixel);
            const std::size_t i =
                (static_cast<std::size_t>(row) * static_cast<std::size_t>(texture->width) +
                 static_cast<std::size_t>(col)) *
                4;
            // White everywhere so that filtering never pulls a dark fringe into the edge.
            texture->rgba[i + 3] = static_cast<std::uint8_t>(std::lround(coverage * 255));
        }
    }
    texture->version = 1;
    return texture;
}

constexpr std::array<std::string_view, static_cast<std::size_t>(Icon::Count)> kNames = {
    "gear",        "sound", "sound-off", "music", "music-off", "haptics",
    "haptics-off", "share", "privacy",   "close", "gems",      "cells"};

}  // namespace

std::shared_ptr<Texture> IconFactory::DrawIcon(Icon icon, int size) {
    size = std::max(1, size);
    const float unit = 2.0f / static_cast<float>(size);
    return Rasterise(size, size, unit, [icon](Vector2 p) { return IconDistance(icon, p); },
                     {-1, -1});
}

std::shared_ptr<const Sprite> IconFactory::IconSprite(Icon icon, int size) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::string(Name(icon));
    sprite->texture = DrawIcon(icon, size);
    return sprite;
}

std::shared_ptr<Texture> IconFactory::DrawRoundedRect(int width, int height, float radius) {
    width = std::max(1, width);
    height = std::max(1, height);
    const Vector2 half{static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f};
    const float r = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    return Rasterise(width, height, 1.0f, [half, r](Vector2 p) { return Box(p, half, half, r); },
                     {0, 0});
}

std::shared_ptr<const Sprite> IconFactory::RoundedRectSprite(int width, int height, float radius) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "rounded-rect";
    sprite->texture = DrawRoundedRect(width, height, radius);
    return sprite;
}

std::shared_ptr<const Sprite> IconFactory::CircleSprite(int size) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "circle";
    sprite->texture = DrawRoundedRect(size, size, static_cast<float>(size) * 0.5f);
    return sprite;
}

std::string_view IconFactory::Name(Icon icon) {
    const auto i = static_cast<std::size_t>(icon);
    return i < kNames.size() ? kNames[i] : "";
}

}  // namespace engine
