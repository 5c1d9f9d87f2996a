#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Text;
}

class ScreenHub;

// The in-level overlay's contents: "Level N" from the saved record each time it shows. The
// overlay only informs; it is never a raycast target, so touches reach the level below.
class LevelOverlay : public engine::Component {
public:
    engine::Ref<ScreenHub> gameManager;
    engine::Ref<engine::Text> levelText;

protected:
    void OnEnable() override;
};
