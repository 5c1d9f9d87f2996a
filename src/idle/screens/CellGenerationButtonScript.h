#pragma once

#include "engine/object/Component.h"
#include "engine/object/Prefab.h"
#include "engine/object/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// The scene's references of the cell-generation button, kept together on its object; it does
// nothing itself.
class CellGenerationButtonScript : public engine::Component {
public:
    engine::Ref<engine::Button> cellGenerationButton;
    engine::Ref<engine::Text> cellGenerationText;
    engine::Ref<engine::Text> cellGenerationMultiplierText;
    engine::Ref<engine::Image> cellGenerationImage;
    engine::Prefab cellGenerationParticles;
    engine::Ref<engine::Image> cellGenerationGlowImage;
    engine::Ref<engine::Text> cellGenerationTimeText;
};
