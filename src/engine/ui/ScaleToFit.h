#pragma once

#include "engine/object/Component.h"

namespace engine {

// Shrinks a fixed-size UI element (a modal card) so that it fits inside its parent's
// rectangle with a margin, keeping its proportions; it never grows past its own size. Laid
// out for a tall phone screen, a card then still fits a wide, short window. Applied when
// enabled and every frame, so a resized window or a turned phone is followed.
class ScaleToFit : public Component {
public:
    // Free space kept on each side, in the parent's layout units.
    float margin = 24;
    // How far something of the element (a badge) reaches past its top edge, in its own units;
    // the element is centred, so the same room is kept below.
    float overhang = 0;

    // Sets the element's scale for its parent's rectangle now.
    void Apply();

protected:
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }
};

}  // namespace engine
