#pragma once

#include "engine/math/Vector2.h"

// Where a held pointer is (screen pixels) and how far it moved.
struct HoldData {
    engine::Vector2 position;
    engine::Vector2 delta;
};
