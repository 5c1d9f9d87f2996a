#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/time/Routine.h"

namespace engine {
class ObjectPool;
class ParticleSystem;
}  // namespace engine

// Removes a finished particle effect: checks every 0.1 s, from 0.1 s after it is enabled,
// and destroys its whole object once the particle system (children included) has stopped
// playing or has no live particles left, or gives it back to the pool it came from.
class ParticleAutoDestroy : public engine::Component {
public:
    // The system on the same object, taken when the component is enabled.
    engine::Ref<engine::ParticleSystem> particles;
    // The pool the effect was taken from; empty (or refusing it), the effect is destroyed.
    engine::Ref<engine::ObjectPool> pool;

protected:
    void OnEnable() override;

private:
    engine::Routine Check();
};
