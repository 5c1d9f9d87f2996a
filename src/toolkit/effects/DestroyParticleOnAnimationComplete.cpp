/*
 * Steps through the sprite list in a routine begun at start, holding each picture for 0.05 s
 * before moving on; ten pictures take about half a second.
 */
#include "toolkit/effects/DestroyParticleOnAnimationComplete.h"

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Scene.h"
#include "engine/render/SpriteRenderer.h"

void DestroyParticleOnAnimationComplete::SetColor(engine::Color color) {
    if (auto* renderer = gameObject().GetComponent<engine::SpriteRenderer>())
        renderer->color = color;
}

void DestroyParticleOnAnimationComplete::Start() { StartCoroutine(Play(), "Play"); }

engine::Routine DestroyParticleOnAnimationComplete::Play() {
    engine::Ref<engine::SpriteRenderer> renderer(
        gameObject().GetComponent<engine::SpriteRenderer>());
    // The list is copied so that the scene may change it while the sheet plays.
    const auto frames = sprites;
    for (const auto& picture : frames) {
        // Tested again for each picture, since the renderer may vanish during a wait; the timing
        // runs on without it.
        if (renderer) renderer->sprite = picture;
        co_await engine::Seconds{0.05};
    }
    // Reached after the last picture's own wait, or at once for an empty list.
    if (destroyAuto) scene().Destroy(gameObject());
}
