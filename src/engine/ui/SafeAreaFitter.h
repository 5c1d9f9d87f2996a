#pragma once

#include "engine/object/Component.h"

namespace engine {

// Keeps a UI element inside the screen's safe area (clear of notches, rounded corners and
// system bars): its RectTransform is stretched over the part of its parent's rectangle
// that the safe area covers. Put it on a full-screen panel under the canvas and lay the
// screen's content out inside that panel. Applied when enabled and every frame, so a turn
// of the phone or a new inset is followed.
class SafeAreaFitter : public Component {
public:
    // Stretches the element over the safe part of its parent now.
    void Apply();

protected:
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }
};

}  // namespace engine
