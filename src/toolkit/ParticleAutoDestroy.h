#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/time/Routine.h"

namespace engine {
class ParticleSystem;
}

// Removes a finished particle effect: checks every 0.1 s, from 0.1 s after it is enabled,
// and destroys its whole object once the particle system (children included) has stopped
// playing or has no live particles left.
class ParticleAutoDestroy : public engine::Component {
public:
    // The system on the same object, taken when the component is enabled.
    engine::Ref<engine::ParticleSystem> particles;

protected:
    void OnEnable() override;

private:
    engine::Routine Check();
};
