/*
 * Colours particle effects and plays copies of them at a given place. Both PlayCopy forms meet in
 * the longer one, which takes a copy from the pool or builds one from the template, then tints it
 * through its own ParticleColorUpdate and starts it.
 */
#include "race/ParticleColorUpdate.h"

#include "engine/object/GameObject.h"
#include "engine/object/ObjectPool.h"
#include "engine/object/Prefab.h"
#include "engine/object/Scene.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "toolkit/ParticleAutoDestroy.h"

void ParticleColorUpdate::SetParticleColor(engine::Color color) {
    for (const auto* system : {&particle_0, &particle_1, &particle_2, &particle_3})
        UpdateParticleColor(system->Get(), color);
}

void ParticleColorUpdate::UpdateParticleColor(engine::ParticleSystem* particleSystem,
                                              engine::Color color) {
    if (particleSystem != nullptr) particleSystem->startColor = color;
}

engine::GameObject* ParticleColorUpdate::PlayCopy(engine::Scene& scene,
                                                  const engine::Prefab& effect,
                                                  engine::Vector3 position, engine::Color color) {
    return PlayCopy(scene, effect, nullptr, position, color);
}

engine::GameObject* ParticleColorUpdate::PlayCopy(engine::Scene& scene,
                                                  const engine::Prefab& effect,
                                                  engine::ObjectPool* pool,
                                                  engine::Vector3 position, engine::Color color) {
    // The template matters just when there is no pool: with a pool, `effect` is not looked at, so
    // an empty one still yields a copy.
    if (pool == nullptr && !effect.valid()) return nullptr;
    engine::GameObject* copy = nullptr;
    if (pool != nullptr) {
        // Placed before it wakes, as a new copy is.
        copy = &pool->Take(nullptr, false);
        copy->transform().SetPosition(position);
        // The copy must know its pool before it is switched on, since this component is what hands
        // it back after playing.
        if (auto* done = copy->GetComponent<ParticleAutoDestroy>())
            done->pool = engine::Ref<engine::ObjectPool>(*pool);
        copy->SetActive(true);
    } else {
        copy = &scene.Instantiate(effect);
        copy->transform().SetPosition(position);
    }
    // Tinting sets startColor, which particles take when they are emitted, so it has to come
    // before Play.
    if (auto* tint = copy->GetComponent<ParticleColorUpdate>()) tint->SetParticleColor(color);
    if (auto* particles = copy->GetComponent<engine::ParticleSystem>()) particles->Play();
    return copy;
}
