/*
 * Paints an icon pixel by pixel into an RGBA texture. For each pixel centre, Draw gets the
 * distance to a rounded square and to the splotch, and Coverage turns each into a soft-edged
 * amount: the square's becomes alpha, the splotch's blends lime towards white.
 */
#include "scenes/icons/NotificationIcon.h"

#include <algorithm>
#include <cstdint>

#include "engine/ui/Sdf.h"

namespace scenes {
namespace {

using engine::Sdf;
using engine::Vector2;

// A blob of overlapping discs with two drips running down: reads as paint at 24 pixels.
float Splotch(Vector2 p) {
    float d = Sdf::Circle(p, {0.0f, 0.08f}, 0.42f);
    d = Sdf::Union(d, Sdf::Circle(p, {-0.36f, 0.26f}, 0.2f));
    d = Sdf::Union(d, Sdf::Circle(p, {0.34f, 0.32f}, 0.17f));
    d = Sdf::Union(d, Sdf::Circle(p, {0.42f, -0.08f}, 0.14f));
    d = Sdf::Union(d, Sdf::Circle(p, {-0.58f, -0.12f}, 0.09f));
    d = Sdf::Union(d, Sdf::Circle(p, {0.6f, 0.5f}, 0.07f));
    // Each drip starts at y -0.2, inside the main disc, so it grows out of the blob, and a wider
    // disc rounds its end.
    d = Sdf::Union(d, Sdf::Segment(p, {-0.16f, -0.2f}, {-0.16f, -0.58f}, 0.08f));
    d = Sdf::Union(d, Sdf::Circle(p, {-0.16f, -0.6f}, 0.1f));
    d = Sdf::Union(d, Sdf::Segment(p, {0.14f, -0.2f}, {0.14f, -0.42f}, 0.065f));
    return Sdf::Union(d, Sdf::Circle(p, {0.14f, -0.44f}, 0.08f));
}

float Coverage(float distance, float pixel) {
    // An edge through the pixel's centre gives 0.5; half a pixel further in gives 1, half a pixel
    // out gives 0.
    return std::clamp(0.5f - distance / pixel, 0.0f, 1.0f);
}

}  // namespace

engine::Texture NotificationIcon::Draw(int size) {
    engine::Texture t{.width = size,
                      .height = size,
                      .rgba = std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4)};
    const float pixel = 2.0f / static_cast<float>(size);
    const float lime[3] = {173, 228, 33};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Vector2 p{(x + 0.5f) * pixel - 1, (y + 0.5f) * pixel - 1};
            const float ground = Coverage(Sdf::Box(p, {}, {0.96f, 0.96f}, 0.3f), pixel);
            const float paint = Coverage(Splotch(p), pixel);
            std::uint8_t* px = &t.rgba[(static_cast<std::size_t>(y) * size + x) * 4];
            for (int c = 0; c < 3; ++c)
                px[c] = static_cast<std::uint8_t>(lime[c] + (255 - lime[c]) * paint + 0.5f);
            // Only alpha fades at the corners; the colour there stays lime, so smoothing the
            // picture brings in no dark fringe.
            px[3] = static_cast<std::uint8_t>(255 * ground + 0.5f);
        }
    }
    return t;
}

}  // namespace scenes
