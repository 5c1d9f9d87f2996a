/*
 * Turns signed distance functions into white textures whose alpha channel holds the shape. The
 * shape functions choose a coordinate frame and hand it to Rasterise, which samples the distance
 * once per pixel; the sprite functions wrap the resulting texture under a name. No state is kept
 * between calls, so each call builds a new texture.
 */
#include "engine/ui/IconFactory.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/Sdf.h"

namespace engine {

namespace {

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
            // Samples at pixel centres, hence the 0.5. For DrawShape with size 4 a pixel is 0.5
            // units wide, so the centres lie at -0.75, -0.25, 0.25 and 0.75.
            const Vector2 p{origin.x + (static_cast<float>(col) + 0.5f) * unitsPerPixel,
                            origin.y + (static_cast<float>(row) + 0.5f) * unitsPerPixel};
            // Distances are negative inside the shape. Half a pixel inside gives coverage 1, the
            // outline 0.5 and half a pixel outside 0; dividing by unitsPerPixel keeps this ramp
            // one pixel wide at any scale.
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

}  // namespace

std::shared_ptr<Texture> IconFactory::DrawShape(int size,
                                                const std::function<float(Vector2)>& distance) {
    size = std::max(1, size);
    const float unit = 2.0f / static_cast<float>(size);
    return Rasterise(size, size, unit, distance, {-1, -1});
}

std::shared_ptr<const Sprite> IconFactory::ShapeSprite(
    std::string name, int size, const std::function<float(Vector2)>& distance) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->texture = DrawShape(size, distance);
    return sprite;
}

std::shared_ptr<Texture> IconFactory::DrawRoundedRect(int width, int height, float radius) {
    width = std::max(1, width);
    height = std::max(1, height);
    const Vector2 half{static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f};
    // A radius beyond half the shorter side is cut: 40 by 20 with radius 15 gets 10. A negative
    // radius becomes 0.
    const float r = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    return Rasterise(width, height, 1.0f,
                     [half, r](Vector2 p) { return Sdf::Box(p, half, half, r); }, {0, 0});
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
    // Rounding a square by half its side leaves a circle.
    sprite->texture = DrawRoundedRect(size, size, static_cast<float>(size) * 0.5f);
    return sprite;
}

}  // namespace engine
