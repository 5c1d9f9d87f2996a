#pragma once

#include "engine/math/Color.h"

// The paint colours of one house: a runner's team colours, one per part, in door, wall,
// roof order. The hub's palette holds them; a level takes three.
struct ColorSet {
    engine::Color doorColor;
    engine::Color wallColor;
    engine::Color roofColor;
};
