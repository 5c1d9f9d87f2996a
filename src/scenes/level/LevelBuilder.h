#pragma once

#include <span>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/object/Prefab.h"

namespace scenes {

// The level template the hub copies for every level: the LevelController with its three
// house parents (named "HouseAI_0", "HouseAI_1", "HousePlayer", in runner-index order), three
// layout variants of obstacles, a field of paint buckets (all in the lane in front of the
// houses) and two cars, one on each street, driving in opposite directions. The houses come from
// the hub's templates when the level starts; the block itself is the TownBuilder's.
class LevelBuilder {
public:
    // Where the buckets stand (on the ground), clear of the obstacles' footprints.
    static std::vector<engine::Vector3> BucketSpots(std::span<const engine::Rect> keepClear);
    // The template.
    static engine::Prefab Template();
};

}  // namespace scenes
