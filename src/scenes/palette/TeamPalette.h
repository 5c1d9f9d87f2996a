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
    // Primer shades of the three parts before they are painted.
    static constexpr engine::Color kWallPrimer{0.87f, 0.85f, 0.81f};
    static constexpr engine::Color kDoorPrimer{0.74f, 0.72f, 0.68f};
    static constexpr engine::Color kRoofPrimer{0.66f, 0.64f, 0.61f};

    // The picture that marks a runner's team on its buckets and its house marker, by runner
    // index: a ring for the first rival, a triangle for the second, a star for the player.
    // White on transparent, tinted by whoever draws it; made once and shared.
    static std::shared_ptr<const engine::Sprite> TeamMark(int runnerIndex);
};

}  // namespace scenes
