#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// Two small rotate-and-pulse effects of the idle screen.
class GameplayEffects : public engine::Component {
public:
    engine::Ref<engine::Image> rotationSpeedImage;
    engine::Ref<engine::Text> rotationSpeedText;

    // Half a turn of the image over 0.5 s, then the text pulses twice (1.3, 0.2 s each way)
    // while the image turns on to a full turn over 0.5 s.
    void SpeedEffect();
    // The object pulses once to 1.3 and back, 0.3 s each way.
    void TimerTextEffect(engine::GameObject& text);
};
