/*
 * Gives the scene one component on which to fill the grow button's labels, images and particles;
 * it has no methods, so other code reads the public fields directly.
 */
#pragma once

#include "engine/object/Component.h"
#include "engine/object/Prefab.h"
#include "engine/object/Ref.h"

namespace engine {
// Names are enough for the reference fields below; code that touches the objects includes their
// headers.
class Button;
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

// The scene's references of the grow button, kept together on its object; it does nothing itself.
class GrowButtonScript : public engine::Component {
public:
    engine::Ref<engine::Button> growButton;
    engine::Ref<engine::Text> clickCounterText;
    engine::Ref<engine::Text> babyGrowthClickCounterText;
    engine::Ref<engine::Text> growAmountText;
    engine::Ref<engine::Text> cellEarningAmountText;
    engine::Ref<engine::Text> dummyFlyPositionText;
    engine::Ref<engine::Text> growButtonRVTimeText;
    engine::Ref<engine::ParticleSystem> growParticles;
    engine::Ref<engine::Image> grow_cellImage;
    engine::Ref<engine::Image> grow_nutritionImage;
    engine::Ref<engine::Image> grow_nutritionTabImage;
    engine::Ref<engine::Image> grow_tabImage;
    engine::Ref<engine::Image> grow_progressImage;
    engine::Ref<engine::Image> grow_NutritionProgressImage;
    engine::Ref<engine::Image> dummyImage;
    engine::Ref<engine::Image> grow_glowImage;
    // A template to make objects from, unlike the references above, which point at objects.
    engine::Prefab grow_nutritionParticles;
};
