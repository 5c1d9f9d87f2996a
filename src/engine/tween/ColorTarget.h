#pragma once

#include "engine/math/Color.h"

namespace engine {

// A component with a colour that colour and alpha tweens can drive (UI images, labels).
// Implemented next to Component by the classes that show a colour; the accessor is named
// GetColor so that it can sit beside a public `color` field.
class ColorTarget {
public:
    virtual ~ColorTarget() = default;
    // The colour shown now.
    virtual Color GetColor() const = 0;
    // Replaces the colour shown.
    virtual void SetColor(Color value) = 0;
};

}  // namespace engine
