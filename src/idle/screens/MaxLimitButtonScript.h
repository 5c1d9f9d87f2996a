#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// The scene's references of the max-limit button, kept together on its object; it does nothing
// itself.
class MaxLimitButtonScript : public engine::Component {
public:
    engine::Ref<engine::Button> maxLimitButton;
    engine::Ref<engine::Text> maxLimitCostText;
    engine::Ref<engine::Text> maxLimitValueText;
    engine::Ref<engine::Text> maxLimitCounterText;
    engine::Ref<engine::Text> maxLimitMaxedText;
    engine::Ref<engine::Image> maxLimitCenterImage;
    engine::Ref<engine::Image> maxLimitCellImage;
    engine::Ref<engine::Image> progressBar;
    engine::Ref<engine::Image> fullBar;
};
