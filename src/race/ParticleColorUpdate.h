#pragma once

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class ParticleSystem;
}

// Tints up to four particle systems of an effect template (each may be absent).
class ParticleColorUpdate : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> particle_0, particle_1, particle_2, particle_3;

    // Every present system starts its particles in `color`.
    void SetParticleColor(engine::Color color);
    static void UpdateParticleColor(engine::ParticleSystem* particleSystem, engine::Color color);
};
