#pragma once

#include "engine/object/Prefab.h"

namespace scenes {

// The copies of particle effects the race makes: each plays once on its own and removes
// itself when it has finished (ParticleAutoDestroy), so copies never pile up.
class ParticleTemplates {
public:
    // The burst where a bucket is picked up: a ring of paint drops thrown up and out.
    static engine::Prefab BucketBurst();
    // The splash of paint where a runner is knocked over.
    static engine::Prefab PaintSplash();
};

}  // namespace scenes
