/*
 * Turns one list of coloured shapes on a 256-unit square into either pixels or SVG text. Both
 * renderers read the list from Shapes(), whose order is the paint order from back to front and
 * whose first entry is the tile that clips the rest. The pixel path takes sample points, asks the
 * Inside overloads which shape covers each one and asks Paint for its colour. The SVG path writes
 * one element per shape and leaves the stacking to the viewer, so an edit to the list changes both
 * outputs.
 */
#include "app/icon/AppIcon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <span>
#include <variant>
#include <vector>

namespace app {

namespace {

struct Rgb {
    std::uint8_t r, g, b;
};

struct Circle {
    float cx, cy, r;
};
struct RoundRect {
    float x0, y0, x1, y1, radius;
};
// The last point joins back to the first, so the outline needs no repeated closing point.
struct Polygon {
    std::vector<std::array<float, 2>> points;
};
using Geometry = std::variant<Circle, RoundRect, Polygon>;

// One filled shape; a gradient runs from `top` at y0 to `bottom` at y1 (equal for flat paint).
struct Shape {
    Geometry geometry;
    Rgb top;
    Rgb bottom;
    // These matter only when `top` and `bottom` differ; flat shapes leave them at the defaults.
    float y0 = 0, y1 = 256;
};

// Why these: a sky tile reads on light and dark panels alike; the coral wall, yellow roof and
// magenta splotch are the game's own saturated paints, and every part stays at least 24 units
// wide so the house still reads at 48 pixels.
const std::vector<Shape>& Shapes() {
    // Built on the first call and shared afterwards. The first entry must stay the RoundRect tile:
    // InsideTile and Svg fetch it with std::get, which throws if the variant holds another kind.
    static const std::vector<Shape> shapes = [] {
        const Rgb sky0{0x6f, 0xd3, 0xfb}, sky1{0x1e, 0x88, 0xe5};
        const Rgb roof{0xff, 0xca, 0x28}, wall{0xff, 0x70, 0x43}, door{0x00, 0x89, 0x7b};
        const Rgb glass{0xff, 0xf8, 0xe1}, splotch{0xe9, 0x1e, 0x63}, ground{0x43, 0xa0, 0x47};
        std::vector<Shape> s;
        s.push_back({RoundRect{8, 8, 248, 248, 52}, sky0, sky1, 8, 248});
        // The square lower corners reach past the tile's rounded ones; clipping to the tile trims
        // them.
        s.push_back({Polygon{{{8, 206}, {248, 206}, {248, 248}, {8, 248}}}, ground, ground});
        s.push_back({Polygon{{{40, 122}, {128, 52}, {216, 122}}}, roof, roof});
        // Starts at 118, above the roof's lower edge at 122, and ends at 210, below the ground's
        // top at 206, so no seam opens between the parts.
        s.push_back({Polygon{{{64, 118}, {192, 118}, {192, 210}, {64, 210}}}, wall, wall});
        s.push_back({Polygon{{{110, 154}, {146, 154}, {146, 210}, {110, 210}}}, door, door});
        s.push_back({Polygon{{{158, 138}, {182, 138}, {182, 162}, {158, 162}}}, glass, glass});
        s.push_back({Polygon{{{74, 138}, {98, 138}, {98, 162}, {74, 162}}}, glass, glass});
        // The splotch: a blob of overlapping lobes, flung drops, and a drip onto the roof.
        for (const Circle c : {Circle{186, 64, 30}, Circle{162, 56, 17}, Circle{208, 82, 18},
                               Circle{196, 38, 16}, Circle{214, 56, 14}, Circle{230, 30, 8},
                               Circle{232, 96, 6}, Circle{146, 32, 6}, Circle{170, 96, 7}})
            s.push_back({c, splotch, splotch});
        s.push_back({Polygon{{{165, 92}, {175, 92}, {175, 112}, {165, 112}}}, splotch, splotch});
        // Same radius as half the drip's width of 10, centred on its lower edge, which gives the
        // drip a round end.
        s.push_back({Circle{170, 112, 5}, splotch, splotch});
        return s;
    }();
    return shapes;
}

// Compares squared distances, which needs no square root; a point exactly on the rim counts as
// inside.
bool Inside(const Circle& c, float x, float y) {
    const float dx = x - c.cx, dy = y - c.cy;
    return dx * dx + dy * dy <= c.r * c.r;
}

bool Inside(const RoundRect& r, float x, float y) {
    if (x < r.x0 || x > r.x1 || y < r.y0 || y > r.y1) return false;
    // The nearest point of the inner rectangle, which is the shape shrunk by the radius. For the
    // tile it runs from 60 to 196: (10, 128) is 50 away and inside, while (10, 10) has a squared
    // distance of 5000 against 2704 and falls outside the corner. std::clamp needs low <= high, so
    // the radius may be at most half of either side.
    const float cx = std::clamp(x, r.x0 + r.radius, r.x1 - r.radius);
    const float cy = std::clamp(y, r.y0 + r.radius, r.y1 - r.radius);
    const float dx = x - cx, dy = y - cy;
    return dx * dx + dy * dy <= r.radius * r.radius;
}

// Even-odd rule, as SVG's fill-rule="evenodd".
bool Inside(const Polygon& p, float x, float y) {
    bool in = false;
    const std::size_t n = p.points.size();
    // `j` trails `i` by one and starts at the last point, so the closing edge is tested too. With
    // no points the loop does not run and the answer is false.
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const auto [xi, yi] = p.points[i];
        const auto [xj, yj] = p.points[j];
        // Counts the edges crossed by a ray going right from the point. Exactly one end may lie
        // below y, so horizontal edges drop out before the division and a shared corner is not
        // counted twice. For the roof at (128, 100) the edges are met near x = 67.7 and 188.3;
        // only the second lies to the right, so the point is inside.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
}

// The ground is clipped to the tile, like every shape drawn after the tile.
bool InsideTile(float x, float y) {
    return Inside(std::get<RoundRect>(Shapes().front().geometry), x, y);
}

// Stays in floats so that rounding happens once, after the samples are averaged. The tile at y =
// 128 has t = 0.5, and its red goes from 111 towards 30, giving 70.5. A range with y1 <= y0 paints
// `top` instead of dividing by zero.
std::array<float, 3> Paint(const Shape& s, float y) {
    const float t = s.y1 > s.y0 ? std::clamp((y - s.y0) / (s.y1 - s.y0), 0.0f, 1.0f) : 0.0f;
    return {s.top.r + (s.bottom.r - s.top.r) * t, s.top.g + (s.bottom.g - s.top.g) * t,
            s.top.b + (s.bottom.b - s.top.b) * t};
}

std::string Hex(Rgb c) {
    // Room for '#', six digits and the terminator.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
    return buf;
}

}  // namespace

engine::Texture AppIcon::Render(int size) {
    constexpr int kSamples = 4;  // per axis
    engine::Texture image{.width = size, .height = size, .rgba = {}, .version = 1};
    // Zero bytes make untouched pixels fully transparent. The casts come before the product so it
    // is not computed in int.
    image.rgba.assign(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4, 0);
    const float unit = 256.0f / static_cast<float>(size);
    const auto& shapes = Shapes();
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            float r = 0, g = 0, b = 0, covered = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit at the centres of a 4 x 4 grid in the pixel. At size 64 a pixel
                    // is 4 units wide, so pixel 2 is sampled at x = 8.5, 9.5, 10.5 and 11.5.
                    const float x =
                        (static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / kSamples) *
                        unit;
                    const float y =
                        (static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / kSamples) *
                        unit;
                    if (!InsideTile(x, y)) continue;
                    // Front to back: the shapes are opaque, so the first hit hides the others and
                    // ends the search. The tile comes last and contains each sample that gets this
                    // far, so a hit is certain.
                    for (auto it = shapes.rbegin(); it != shapes.rend(); ++it) {
                        if (!std::visit(
                                [&](const auto& geometry) { return Inside(geometry, x, y); },
                                it->geometry))
                            continue;
                        const auto c = Paint(*it, y);
                        r += c[0], g += c[1], b += c[2], covered += 1;
                        break;
                    }
                }
            }
            // Premultiplied sums back to straight colour; rows run bottom to top.
            const std::size_t at =
                (static_cast<std::size_t>(size - 1 - py) * static_cast<std::size_t>(size) +
                 static_cast<std::size_t>(px)) *
                4;
            // Dividing by the covered samples, not by all 16, keeps edge pixels from darkening;
            // the missing coverage goes into alpha alone. With 8 of 16 samples covered, alpha is
            // 127.5 and rounds to 128.
            if (covered > 0) {
                image.rgba[at + 0] = static_cast<std::uint8_t>(std::lround(r / covered));
                image.rgba[at + 1] = static_cast<std::uint8_t>(std::lround(g / covered));
                image.rgba[at + 2] = static_cast<std::uint8_t>(std::lround(b / covered));
                image.rgba[at + 3] = static_cast<std::uint8_t>(
                    std::lround(255.0f * covered / (kSamples * kSamples)));
            }
        }
    }
    return image;
}

std::string AppIcon::Svg() {
    std::string svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 "
        "256\">\n"
        "  <title>Splotchly</title>\n";
    const auto& shapes = Shapes();
    const auto& tile = shapes.front();
    const auto& t = std::get<RoundRect>(tile.geometry);
    // Reused for each piece of formatted text; snprintf cuts off whatever does not fit.
    char buf[640];
    std::snprintf(
        buf, sizeof buf,
        "  <defs>\n"
        "    <linearGradient id=\"sky\" x1=\"0\" y1=\"%g\" x2=\"0\" y2=\"%g\" "
        "gradientUnits=\"userSpaceOnUse\">\n"
        "      <stop offset=\"0\" stop-color=\"%s\"/><stop offset=\"1\" stop-color=\"%s\"/>\n"
        "    </linearGradient>\n"
        "    <clipPath id=\"tile\"><rect x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\" "
        "rx=\"%g\"/></clipPath>\n"
        "  </defs>\n",
        tile.y0, tile.y1, Hex(tile.top).c_str(), Hex(tile.bottom).c_str(), t.x0, t.y0, t.x1 - t.x0,
        t.y1 - t.y0, t.radius);
    svg += buf;
    svg += "  <g clip-path=\"url(#tile)\">\n";
    for (const Shape& s : std::span(shapes)) {
        // The tile is recognised by its address, so `s` must stay a reference into the list. Other
        // shapes are written in their `top` colour alone and have to be flat to match Render.
        const std::string fill = &s == &tile ? "url(#sky)" : Hex(s.top);
        if (const auto* c = std::get_if<Circle>(&s.geometry)) {
            std::snprintf(buf, sizeof buf,
                          "    <circle cx=\"%g\" cy=\"%g\" r=\"%g\" fill=\"%s\"/>\n", c->cx, c->cy,
                          c->r, fill.c_str());
        } else if (const auto* r = std::get_if<RoundRect>(&s.geometry)) {
            std::snprintf(
                buf, sizeof buf,
                "    <rect x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\" rx=\"%g\" fill=\"%s\"/>\n",
                r->x0, r->y0, r->x1 - r->x0, r->y1 - r->y0, r->radius, fill.c_str());
        } else {
            // Collected in a string, so the number of points is not bound by the size of `buf`.
            std::string points;
            for (const auto& [x, y] : std::get<Polygon>(s.geometry).points) {
                std::snprintf(buf, sizeof buf, "%s%g,%g", points.empty() ? "" : " ", x, y);
                points += buf;
            }
            svg += "    <polygon points=\"" + points + "\" fill=\"" + fill +
                   "\" fill-rule=\"evenodd\"/>\n";
            // Skips the shared append below, since `buf` now holds only the last point.
            continue;
        }
        svg += buf;
    }
    svg += "  </g>\n</svg>\n";
    return svg;
}

}  // namespace app
