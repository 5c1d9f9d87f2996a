#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
class ObjectPool;
class ParticleSystem;
class Prefab;
class Scene;
}  // namespace engine

// Tints up to four particle systems of an effect template (each may be absent).
class ParticleColorUpdate : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> particle_0, particle_1, particle_2, particle_3;

    // Every present system starts its particles in `color`.
    void SetParticleColor(engine::Color color);
    static void UpdateParticleColor(engine::ParticleSystem* particleSystem, engine::Color color);

    // Makes a copy of an effect template at `position`, tints it through its
    // ParticleColorUpdate and plays it. The tint comes before the first particle, so an
    // effect template must not play on waking. Null when the template is empty.
    static engine::GameObject* PlayCopy(engine::Scene& scene, const engine::Prefab& effect,
                                        engine::Vector3 position, engine::Color color);
    // The same with a copy taken from `pool` (copies of `effect`) when there is one: its
    // ParticleAutoDestroy gives it back once it has played, so no copy is built or destroyed.
    static engine::GameObject* PlayCopy(engine::Scene& scene, const engine::Prefab& effect,
                                        engine::ObjectPool* pool, engine::Vector3 position,
                                        engine::Color color);
};
