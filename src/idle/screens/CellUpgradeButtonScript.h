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

// The scene's references of the cell-upgrade button, kept together on its object; it does nothing
// itself.
class CellUpgradeButtonScript : public engine::Component {
public:
    engine::Ref<engine::Button> cellUpgradeButton;
    engine::Ref<engine::Text> cellUpgradeValueText;
    engine::Ref<engine::Text> cellUpgradeAmountText;
    engine::Ref<engine::Text> cellUpgradeLevelNumberText;
    engine::Ref<engine::Image> cellUpgradeCenterImage;
    engine::Ref<engine::Image> cellUpgradeCellImage;
    std::shared_ptr<const engine::Sprite> cellUpgradeSprite;
};
