#pragma once

#include <memory>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// The scene's references of the fast-refill button, kept together on its object; it does nothing
// itself.
class FastRefillButtonScript : public engine::Component {
public:
    engine::Ref<engine::Button> fastRefillButton;
    engine::Ref<engine::Text> fastRefillCostText;
    engine::Ref<engine::Text> fastRefillValueText;
    engine::Ref<engine::Text> fastRefillPercentText;
    engine::Ref<engine::Text> fastRefillCounterText;
    engine::Ref<engine::Text> fastRefillMaxedText;
    engine::Ref<engine::Image> fastRefillCenterImage;
    engine::Ref<engine::Image> fastRefillCellImage;
    std::shared_ptr<const engine::Sprite> fastRefillSprite;
};
