#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// How a shake tween wobbles; filled with designated initialisers.
struct ShakeParams {
    // Largest offset on each axis: world units for position, degrees for rotation.
    Vector3 strength = Vector3::one();
    // Changes of direction per second.
    float vibrato = 10;
    // How far (0..180 degrees) each new direction may stray from straight back.
    float randomness = 90;
    // Shrinks the offsets to nothing over the tween.
    bool fadeOut = true;
};

}  // namespace engine
