#pragma once

#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

// One pinch event: where both fingers went down, where they are now, and their touches.
struct PinchZoomData {
    engine::Vector2 initialPosition1;
    engine::Vector2 initialPosition2;
    engine::Vector2 currentPosition1;
    engine::Vector2 currentPosition2;
    engine::Touch t1;
    engine::Touch t2;
};
