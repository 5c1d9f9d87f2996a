#pragma once

#include "engine/object/Prefab.h"

namespace engine {
class GameObject;
class ObjectPool;
class ParticleSystem;
class Scene;
}  // namespace engine

namespace scenes {

// The race's particle effects. The burst and the splash are templates for copies: each copy
// is tinted through its ParticleColorUpdate (every layer takes the runner's paint), plays
// once and removes itself when it has finished (ParticleAutoDestroy), so copies never pile
// up. The spray lives on a runner's gun.
class ParticleTemplates {
public:
    // The burst where a bucket is picked up: paint drops thrown up and out over a soft pop.
    static engine::Prefab BucketBurst();
    // The splash of paint where a runner is knocked over: a fountain and a ring on the ground.
    static engine::Prefab PaintSplash();
    // Adds the spray to a gun's nozzle node, whose forward axis is the jet's direction.
    static engine::ParticleSystem& Spray(engine::GameObject& nozzle);
    // A pool of copies of `effect` on an object of its own at the scene root, `ahead` of them
    // made while the scene loads, so that playing one in a level builds nothing.
    static engine::ObjectPool& Pool(engine::Scene& scene, const engine::Prefab& effect, int ahead);
    // Copies made ahead. Bursts overlap when the runners pick up buckets in a row (each lasts
    // under a second): autoplay levels on many seeds reach 23 at once, in the rush for the
    // buckets at a level's start. A runner's splash is over long before it can be knocked
    // down again.
    static constexpr int kBurstsAhead = 24;
    static constexpr int kSplashesAhead = 2;
};

}  // namespace scenes
