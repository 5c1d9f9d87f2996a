#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "race/WalkGrid.h"

class LevelController;
class LevelHub;

// The way between two points of the level in play, corner by corner, for a runner that
// walks to a goal: the walk grid is built again for each new level, and the way planned
// again when the goal moves or every second (other runners push, buckets come and go).
// Past the last corner the goal itself is walked to, so that a goal against a house is
// reached even though the grid keeps runners a little away from it.
class WalkRoute {
public:
    // The grid's lists and the route's own get their room here, when the scene is built,
    // not at a level's first route.
    WalkRoute(engine::Ref<LevelHub> hub, WalkGrid::Def area) : hub_(hub), area_(area) {
        grid_.Clear(area_);
        path_.reserve(grid_.cellCount());
    }

    // The point to walk to next from `from` on the way to `goal`; `now` in seconds.
    engine::Vector3 Next(engine::Vector3 from, engine::Vector3 goal, double now);
    // Drops the planned way (the next call plans afresh).
    void Forget() { path_.clear(); }
    const WalkGrid& grid() const { return grid_; }

private:
    engine::Ref<LevelHub> hub_;
    WalkGrid::Def area_;
    WalkGrid grid_;
    bool built_ = false;
    engine::Ref<LevelController> level_;
    std::vector<engine::Vector3> path_;
    engine::Vector3 pathGoal_;
    double replanAt_ = 0;
};
