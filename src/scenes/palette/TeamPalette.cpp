#include "scenes/palette/TeamPalette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace scenes {
namespace {

using engine::Color;

Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, 1}; }

// Why these: hue alone fails for red-green and blue-yellow deficiencies, so each wall
// colour also sits at its own lightness; the closest pair under any simulated deficiency
// is still about 19 CIELAB units apart.
constexpr Color kWalls[] = {
    {0.99f, 0.87f, 0.22f},  // sunflower, L* 89
    {0.42f, 0.80f, 0.98f},  // sky, 78
    {0.97f, 0.55f, 0.10f},  // tangerine, 69
    {0.10f, 0.58f, 0.36f},  // leaf, 54
    {0.78f, 0.16f, 0.16f},  // brick, 44
    {0.15f, 0.35f, 0.85f},  // cobalt, 42
    {0.34f, 0.14f, 0.40f},  // plum, 24
};

// Signed distance (in pixels, negative inside) of the mark at a point around the centre.
using Shape = std::function<float(float x, float y, float r)>;

float Polygon(float x, float y, float r, int sides, float inner, float turn) {
    // Distance to a regular polygon or star outline, measured as the radial excess.
    const float angle = std::atan2(y, x) + turn;
    const float sector = 6.2831853f / static_cast<float>(sides);
    const float a = std::fmod(angle + 64 * sector, sector) / sector;  // 0..1 within a sector
    const float t = std::fabs(a - 0.5f) * 2;                          // 1 at the points, 0 between
    const float edge = r * (inner + (1 - inner) * t);
    return std::hypot(x, y) - edge;
}

std::shared_ptr<const engine::Sprite> Draw(const char* name, const Shape& shape) {
    constexpr int kSize = 96;
    auto texture = std::make_shared<engine::Texture>();
    texture->width = kSize;
    texture->height = kSize;
    texture->rgba.resize(static_cast<std::size_t>(kSize * kSize * 4));
    const float r = kSize * 0.42f;
    for (int py = 0; py < kSize; ++py)
        for (int px = 0; px < kSize; ++px) {
            const float x = static_cast<float>(px) + 0.5f - kSize / 2.0f,
                        y = static_cast<float>(py) + 0.5f - kSize / 2.0f;
            const float d = shape(x, y, r);
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            std::uint8_t* p = &texture->rgba[static_cast<std::size_t>((py * kSize + px) * 4)];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<std::uint8_t>(std::lround(coverage * 255));
        }
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    sprite->texture = texture;
    return sprite;
}

}  // namespace

std::vector<ColorSet> TeamPalette::ColorSets() {
    std::vector<ColorSet> sets;
    for (const Color wall : kWalls) sets.push_back({Shade(wall, 0.62f), wall, Shade(wall, 0.8f)});
    return sets;
}

std::shared_ptr<const engine::Sprite> TeamPalette::TeamMark(int runnerIndex) {
    static const std::array<std::shared_ptr<const engine::Sprite>, 3> marks = {
        Draw("ring", [](float x, float y,
                        float r) { return std::fabs(std::hypot(x, y) - r * 0.72f) - r * 0.28f; }),
        // A triangle's outline: a three-point "star" whose inner radius is half the outer.
        Draw("triangle",
             [](float x, float y, float r) {
                 return Polygon(x, y + r * 0.12f, r, 3, 0.5f, -1.5707963f);
             }),
        Draw("star",
             [](float x, float y, float r) { return Polygon(x, y, r, 5, 0.45f, -1.5707963f); }),
    };
    return marks[static_cast<std::size_t>(std::clamp(runnerIndex, 0, 2))];
}

}  // namespace scenes
