/*
 * Polls the particle system from a routine that each enabling restarts, then returns or destroys
 * the object.
 */
#include "toolkit/ParticleAutoDestroy.h"

#include "engine/object/GameObject.h"
#include "engine/object/ObjectPool.h"
#include "engine/object/Scene.h"
#include "engine/render/ParticleSystem.h"

void ParticleAutoDestroy::OnEnable() {
    particles = gameObject().GetComponent<engine::ParticleSystem>();
    if (!particles) return;
    // Stopping the earlier check first keeps a re-enabled effect to one loop.
    StopCoroutine("Check");
    StartCoroutine(Check(), "Check");
}

engine::Routine ParticleAutoDestroy::Check() {
    co_await engine::Seconds{0.1};
    while (particles && particles->isPlaying() && particles->IsAlive(true))
        co_await engine::Seconds{0.1};
    // A pool that accepts the object ends the routine before the destroy.
    if (pool && pool->Give(gameObject())) co_return;
    scene().Destroy(gameObject());
}
