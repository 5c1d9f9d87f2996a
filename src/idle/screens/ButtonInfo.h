#pragma once

#include "engine/object/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// One offer of the time-travel shop: its span, the cells it yields, its price and its button.
struct ButtonInfo {
    engine::Ref<engine::Text> Text;
    engine::Ref<engine::Text> unitsInfoText;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Button> button;
};
