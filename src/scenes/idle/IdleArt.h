#pragma once

#include <memory>

#include "engine/render/Sprite.h"

namespace scenes {

// The pictures of the idle screen, drawn once in code: the big cell in colour, its glow and
// progress ring, and white icons (an Image's colour tints them) for the counters, the side
// buttons and the upgrade cards.
struct IdleArt {
    // The big cell, its grey resting form and the soft glow behind it.
    std::shared_ptr<const engine::Sprite> cell, cellDim, glow, ring;
    // Small white icons.
    std::shared_ptr<const engine::Sprite> cellIcon, cellIconDim, drop, dropDim, hourglass, bag, gem,
        evolve, flag, bolt, moon, capacity, spark, gear;

    static IdleArt Draw();
};

}  // namespace scenes
