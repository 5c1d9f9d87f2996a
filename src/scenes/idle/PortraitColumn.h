#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Component.h"

namespace scenes {

// Keeps a layout drawn for an upright phone whole on any screen: the element keeps its
// designed size, centred in its parent, and shrinks (never grows) until it fits, so on a
// wide window the column stands in the middle with the parent's background on both sides.
// Applied when enabled and every frame, so a resized window is followed.
class PortraitColumn : public engine::Component {
public:
    // The designed size, in canvas units.
    engine::Vector2 size{1080, 1920};

    void Apply();

protected:
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }
};

}  // namespace scenes
