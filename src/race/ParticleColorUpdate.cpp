#include "race/ParticleColorUpdate.h"

#include "engine/render/ParticleSystem.h"

void ParticleColorUpdate::SetParticleColor(engine::Color color) {
    for (const auto* system : {&particle_0, &particle_1, &particle_2, &particle_3})
        UpdateParticleColor(system->Get(), color);
}

void ParticleColorUpdate::UpdateParticleColor(engine::ParticleSystem* particleSystem,
                                              engine::Color color) {
    if (particleSystem != nullptr) particleSystem->startColor = color;
}
