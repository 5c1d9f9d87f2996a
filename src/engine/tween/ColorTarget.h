#pragma once

#include "engine/math/Color.h"

namespace engine {

// A component with a colour that colour and alpha tweens can drive (UI images, labels).
// Implemented next to Component by the classes that show a colour.
class ColorTarget {
public:
    virtual ~ColorTarget() = default;
    // The colour shown now.
    virtual Color color() const = 0;
    // Replaces the colour shown.
    virtual void SetColor(Color value) = 0;
};

}  // namespace engine
