#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "race/ColorSet.h"

namespace engine {
struct Sprite;
}

namespace scenes {

// The hub's palette and the colours of unpainted parts. Wall colours are spread in
// lightness (from about L* 24 to 89) as well as in hue, so any three of them stay apart for
// the common colour-vision deficiencies (the palette test simulates protanopia,
// deuteranopia and tritanopia); doors are a darker and roofs a deeper shade of the wall.
class TeamPalette {
public:
    // Seven sets, at least the three a level draws.
    static std::vector<ColorSet> ColorSets();
    // Primer shades shown above a part's paint line.
    static constexpr engine::Color kWallPrimer{0.88f, 0.86f, 0.82f};
    static constexpr engine::Color kDoorPrimer{0.8f, 0.78f, 0.74f};
    static constexpr engine::Color kRoofPrimer{0.7f, 0.68f, 0.66f};
    // The hub's default part colours: what a door and a roof show before their turn comes
    // (weathered wood, slate), and the wall's, which only its empty state ever holds.
    static constexpr engine::Color kDoorDefault{0.56f, 0.4f, 0.28f};
    static constexpr engine::Color kRoofDefault{0.42f, 0.43f, 0.48f};
    static constexpr engine::Color kWallDefault{0.88f, 0.86f, 0.82f};

    // The picture that marks a runner's team on its buckets and its house marker, by runner
    // index: a ring for the first rival, a triangle for the second, a star for the player.
    // White on transparent, tinted by whoever draws it; made once and shared.
    static std::shared_ptr<const engine::Sprite> TeamMark(int runnerIndex);
};

}  // namespace scenes
