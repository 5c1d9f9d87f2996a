#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {
class BoxCollider;
class Scene;
}  // namespace engine

// Where a runner can walk in the level in play, as a player sees it: the ground between the
// solid static boxes (fences, houses, hedges, props), on a grid of square cells, with
// shortest paths between points. Only x and z count; heights are the runner's.
class WalkGrid {
public:
    struct Def {
        // The ground the grid covers.
        float minX = -10, maxX = 10, minZ = -6, maxZ = 13;
        float cell = 0.3f;
        // Room kept between a runner's centre and an obstacle.
        float clearance = 0.55f;
        // Boxes entirely below or above this band do not block a runner.
        float bodyBottom = 0.15f, bodyTop = 1.7f;
    };

    // Marks every cell that the scene's active solid static boxes block.
    void Build(const engine::Scene& scene, const Def& def);
    // A cell-wise blocked rectangle (x and z), for tests and callers without a scene.
    void Block(float minX, float minZ, float maxX, float maxZ);
    void Clear(const Def& def);

    // True when a runner may stand at `p` (outside the grid counts as blocked).
    bool Free(engine::Vector3 p) const;
    // True when the straight walk from `a` to `b` crosses no blocked cell.
    bool Walkable(engine::Vector3 a, engine::Vector3 b) const;
    // Waypoints from `from` to `to` (the last one `to`, or the free point nearest to it),
    // straightened to the fewest straight legs, into `legs`; empty when no way leads there.
    // Planning reuses the grid's own buffers, so a steady game allocates nothing for it.
    void Path(engine::Vector3 from, engine::Vector3 to, std::vector<engine::Vector3>& legs) const;

    const Def& def() const { return def_; }
    // Cells of the grid, the most waypoints a path can have.
    std::size_t cellCount() const { return static_cast<std::size_t>(width_ * depth_); }

private:
    int Index(int ix, int iz) const { return iz * width_ + ix; }
    bool CellOf(engine::Vector3 p, int& ix, int& iz) const;
    engine::Vector3 CentreOf(int index, float y) const;
    bool Blocked(int ix, int iz) const;
    // Blocks what a solid static box stands on (nothing for any other box).
    void Block(const engine::BoxCollider& box, const Def& def);
    // The free cell nearest to (ix, iz), or -1.
    int NearestFree(int ix, int iz) const;

    Def def_;
    int width_ = 0, depth_ = 0;
    std::vector<std::uint8_t> blocked_;
    // Planning buffers, kept between calls.
    mutable std::vector<float> cost_;
    mutable std::vector<int> cameFrom_;
    mutable std::vector<std::pair<float, int>> open_;
    mutable std::vector<engine::Vector3> cells_;
};
