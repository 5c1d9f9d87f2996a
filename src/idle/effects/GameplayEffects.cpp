/*
 * Starts short scale and rotation tweens on UI objects and returns at once; the second stage of
 * the speed effect is chained from the completion callback of the first.
 */
#include "idle/effects/GameplayEffects.h"

#include "engine/object/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using engine::LoopType;
using engine::Tween;

namespace {

// Horizontal and vertical scale to `to` and back, `passes` passes of `seconds` each.
void Pulse(engine::Transform& t, float to, float seconds, int passes) {
    const engine::Vector3 s = t.localScale();
    Tween::Scale(t, {to, to, s.z}, seconds).SetLoops(passes, LoopType::PingPong);
}

}  // namespace

void GameplayEffects::SpeedEffect() {
    if (!rotationSpeedImage) return;
    engine::Transform& image = rotationSpeedImage->transform();
    const engine::Ref<engine::Text> text = rotationSpeedText;
    const engine::Ref<engine::Image> imageRef = rotationSpeedImage;
    // Both targets are captured as Refs and tested again, since either may be destroyed during the
    // first half second. Four ping-pong passes make two pulses.
    Tween::Rotate(image, {0, 0, 180}, 0.5f).OnComplete([text, imageRef] {
        if (text) Pulse(text->transform(), 1.3f, 0.2f, 4);
        if (imageRef) Tween::Rotate(imageRef->transform(), {0, 0, 360}, 0.5f);
    });
}

void GameplayEffects::TimerTextEffect(engine::GameObject& text) {
    Pulse(text.transform(), 1.3f, 0.3f, 2);
}
