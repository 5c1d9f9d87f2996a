#pragma once

#include "engine/object/Component.h"

namespace engine {

// Clips the object's children to its rectangle, for drawing and for pointer raycasts
// (scrolling banners, fill bars). Clipping uses the rectangle's screen bounds.
class RectMask : public Component {
protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace engine
