#pragma once

#include "engine/object/Component.h"

namespace engine {

// A soft dark disc on the ground under its object: the cheap shadow of a character.
class BlobShadow : public Component {
public:
    // Radius of the disc in world units.
    float radius = 0.45f;
    // Height of the ground the disc lies on.
    float groundHeight = 0;
};

}  // namespace engine
