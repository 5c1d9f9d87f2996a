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

// The scene's references of the offline-refill button, kept together on its object; it does nothing
// itself.
class OfflineRefillButtonScript : public engine::Component {
public:
    engine::Ref<engine::Button> offlineRefillButton;
    engine::Ref<engine::Text> offlineRefillCostText;
    engine::Ref<engine::Text> offlineRefillValueText;
    engine::Ref<engine::Text> offlineRefillCounterText;
    engine::Ref<engine::Image> offlineRefillCenterImage;
    engine::Ref<engine::Image> offlineRefillCellImage;
    std::shared_ptr<const engine::Sprite> offlineRefillSprite;
};
