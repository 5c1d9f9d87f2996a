/*
 * Marks which cells of a flat x/z grid are too close to solid boxes and plans walking routes
 * between points over the rest. Build resets the grid through Clear and stamps each standing box
 * into blocked_; Path then tries a straight walk, falls back to a cell search, and straightens the
 * result. The grid is a snapshot, so boxes that move or appear later count only after another
 * Build. Path works in list members kept between calls, so calls on one grid must not overlap.
 */
#include "race/WalkGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"

using engine::Vector3;

void WalkGrid::Clear(const Def& def) {
    def_ = def;
    // Rounded up so the cells cover the whole area: 10 m with 3 m cells gives 4, the last reaching
    // past the edge. The cell size must be above zero.
    width_ = std::max(1, static_cast<int>(std::ceil((def.maxX - def.minX) / def.cell)));
    depth_ = std::max(1, static_cast<int>(std::ceil((def.maxZ - def.minZ) / def.cell)));
    const auto cells = static_cast<std::size_t>(width_ * depth_);
    blocked_.assign(cells, 0);
    // Room for the planning lists of a long path up front, so that planning in play does
    // not grow them each time a path is longer than any before.
    cost_.reserve(cells);
    cameFrom_.reserve(cells);
    cells_.reserve(cells);
    // A cell is queued again whenever a cheaper way to it turns up, so this list can hold more
    // entries than there are cells.
    open_.reserve(2 * cells);
}

void WalkGrid::Block(float minX, float minZ, float maxX, float maxZ) {
    const float c = def_.clearance;
    // Every cell whose centre lies within the clearance of the rectangle.
    const int x0 = std::max(0, static_cast<int>(std::floor((minX - c - def_.minX) / def_.cell)));
    const int x1 =
        std::min(width_ - 1, static_cast<int>(std::floor((maxX + c - def_.minX) / def_.cell)));
    const int z0 = std::max(0, static_cast<int>(std::floor((minZ - c - def_.minZ) / def_.cell)));
    const int z1 =
        std::min(depth_ - 1, static_cast<int>(std::floor((maxZ + c - def_.minZ) / def_.cell)));
    for (int iz = z0; iz <= z1; ++iz)
        for (int ix = x0; ix <= x1; ++ix) {
            const Vector3 p = CentreOf(Index(ix, iz), 0);
            // Zero while the centre is within the rectangle's span on that axis, so the test
            // measures true distance and rounds the corners. With a clearance of 0.5, a centre 0.3
            // off on both axes is blocked (0.18 < 0.25), one 0.4 off on both is not (0.32).
            const float dx = std::max({minX - p.x, 0.0f, p.x - maxX});
            const float dz = std::max({minZ - p.z, 0.0f, p.z - maxZ});
            if (dx * dx + dz * dz < c * c) blocked_[static_cast<std::size_t>(Index(ix, iz))] = 1;
        }
}

void WalkGrid::Build(const engine::Scene& scene, const Def& def) {
    Clear(def);
    // Every box of the active objects, walked in place: a level builds its grid in play, and
    // a list of the boxes would be taken from the heap.
    for (const auto& go : scene.objects()) {
        // Objects waiting to be destroyed are still in the scene's list but must not leave a mark
        // on the new grid.
        if (go->IsDestroyPending() || !go->activeInHierarchy()) continue;
        for (const auto& component : go->components()) {
            const auto* box = dynamic_cast<const engine::BoxCollider*>(component.get());
            if (box != nullptr && !component->IsDestroyPending()) Block(*box, def);
        }
    }
}

void WalkGrid::Block(const engine::BoxCollider& box, const Def& def) {
    // Triggers do not stop a walker, and a box on a rigidbody may move away from where the grid
    // recorded it.
    if (box.isTrigger() || !box.enabled() || box.attachedRigidbody() != nullptr ||
        !box.gameObject().activeInHierarchy())
        return;
    const engine::Transform& t = box.transform();
    const Vector3 half = box.size() * 0.5f;
    float lo[3] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                   std::numeric_limits<float>::max()};
    float hi[3] = {-lo[0], -lo[1], -lo[2]};
    // The three low bits of corner choose the sign on each axis, giving all eight corners. Taking
    // their world extremes makes a turned box block its upright bounding rectangle: a 2 by 2 box
    // turned 45 degrees about y covers about 2.83 by 2.83.
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 local =
            box.center() + Vector3((corner & 1) ? half.x : -half.x, (corner & 2) ? half.y : -half.y,
                                   (corner & 4) ? half.z : -half.z);
        const Vector3 w = t.TransformPoint(local);
        const float v[3] = {w.x, w.y, w.z};
        for (int a = 0; a < 3; ++a) lo[a] = std::min(lo[a], v[a]), hi[a] = std::max(hi[a], v[a]);
    }
    // Boxes wholly below or above the walker's body, such as a floor or an overhead beam, do not
    // block.
    if (hi[1] < def.bodyBottom || lo[1] > def.bodyTop) return;
    Block(lo[0], lo[2], hi[0], hi[2]);
}

bool WalkGrid::CellOf(Vector3 p, int& ix, int& iz) const {
    // floor rather than a plain cast, which would round a point just outside the low edge into
    // cell 0. The indices are written even when the result is false, and Path relies on that.
    ix = static_cast<int>(std::floor((p.x - def_.minX) / def_.cell));
    iz = static_cast<int>(std::floor((p.z - def_.minZ) / def_.cell));
    return ix >= 0 && iz >= 0 && ix < width_ && iz < depth_;
}

Vector3 WalkGrid::CentreOf(int index, float y) const {
    // Cells are numbered row by row along x: with a width of 10, index 23 is ix 3, iz 2.
    const int ix = index % width_, iz = index / width_;
    return {def_.minX + (static_cast<float>(ix) + 0.5f) * def_.cell, y,
            def_.minZ + (static_cast<float>(iz) + 0.5f) * def_.cell};
}

bool WalkGrid::Blocked(int ix, int iz) const {
    // Outside counts as blocked, so the searches can probe neighbours without their own bounds
    // checks.
    return ix < 0 || iz < 0 || ix >= width_ || iz >= depth_ ||
           blocked_[static_cast<std::size_t>(Index(ix, iz))] != 0;
}

bool WalkGrid::Free(Vector3 p) const {
    int ix = 0, iz = 0;
    return CellOf(p, ix, iz) && !Blocked(ix, iz);
}

bool WalkGrid::Walkable(Vector3 a, Vector3 b) const {
    const float dx = b.x - a.x, dz = b.z - a.z;
    const float length = std::sqrt(dx * dx + dz * dz);
    // Samples at most half a cell apart, both ends included. A length of 1.2 with 0.5 cells gives
    // 5 steps; the minimum of 1 avoids dividing by zero when the points coincide.
    const int steps = std::max(1, static_cast<int>(std::ceil(length / (def_.cell * 0.5f))));
    for (int i = 0; i <= steps; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(steps);
        if (!Free({a.x + dx * f, 0, a.z + dz * f})) return false;
    }
    return true;
}

int WalkGrid::NearestFree(int ix, int iz) const {
    // Starting from a cell on the grid, rings up to the longer side reach every cell, so -1 means
    // that none is free.
    ix = std::clamp(ix, 0, width_ - 1);
    iz = std::clamp(iz, 0, depth_ - 1);
    const int reach = std::max(width_, depth_);
    for (int r = 0; r < reach; ++r) {
        int best = -1;
        int bestD = std::numeric_limits<int>::max();
        for (int dz = -r; dz <= r; ++dz)
            for (int dx = -r; dx <= r; ++dx) {
                // Only the rim of the square is looked at, since smaller values of r have covered
                // its inside.
                if (std::max(std::abs(dx), std::abs(dz)) != r || Blocked(ix + dx, iz + dz))
                    continue;
                const int d = dx * dx + dz * dz;
                if (d < bestD) bestD = d, best = Index(ix + dx, iz + dz);
            }
        if (best >= 0) return best;
    }
    return -1;
}

void WalkGrid::Path(Vector3 from, Vector3 to, std::vector<Vector3>& legs) const {
    // The result leaves out the starting point, and stays empty when the grid was not set up or no
    // route exists.
    legs.clear();
    if (blocked_.empty()) return;
    if (Walkable(from, to)) {
        legs.push_back(to);
        return;
    }
    int sx = 0, sz = 0, gx = 0, gz = 0;
    CellOf(from, sx, sz);
    CellOf(to, gx, gz);
    // A walker or target that is off the grid or inside a blocked cell is moved to a free cell so
    // the search can still run.
    const int start = Blocked(sx, sz) ? NearestFree(sx, sz) : Index(sx, sz);
    const int goal = Blocked(gx, gz) ? NearestFree(gx, gz) : Index(gx, gz);
    if (start < 0 || goal < 0) return;

    // A* over 8 neighbours; diagonal steps may not cut a blocked corner.
    const std::size_t n = blocked_.size();
    cost_.assign(n, std::numeric_limits<float>::infinity());
    cameFrom_.assign(n, -1);
    open_.clear();
    // The standard heap functions put the largest entry first; reversing the comparison brings out
    // the lowest estimate.
    const auto later = [](const std::pair<float, int>& a, const std::pair<float, int>& b) {
        return a > b;
    };
    const auto heuristic = [&](int index) {
        const int dx = std::abs(index % width_ - goal % width_),
                  dz = std::abs(index / width_ - goal / width_);
        // Distance in cells with diagonals at the square root of 2: 3 across and 1 down gives
        // 3.41. It never exceeds the real cost, which is why the search may stop once the goal is
        // taken out.
        return static_cast<float>(std::max(dx, dz)) +
               0.41421356f * static_cast<float>(std::min(dx, dz));
    };
    cost_[static_cast<std::size_t>(start)] = 0;
    open_.emplace_back(heuristic(start), start);
    while (!open_.empty()) {
        std::pop_heap(open_.begin(), open_.end(), later);
        const auto [priority, current] = open_.back();
        open_.pop_back();
        if (current == goal) break;
        const float base = cost_[static_cast<std::size_t>(current)];
        // Priority less the heuristic gives the cost at the time of queueing; if the cell has
        // since become cheaper, the entry is dropped. The small margin absorbs float rounding.
        if (priority - heuristic(current) > base + 1e-4f) continue;  // a stale entry
        const int cx = current % width_, cz = current / width_;
        for (int dz = -1; dz <= 1; ++dz)
            for (int dx = -1; dx <= 1; ++dx) {
                if ((dx == 0 && dz == 0) || Blocked(cx + dx, cz + dz)) continue;
                if (dx != 0 && dz != 0 && (Blocked(cx + dx, cz) || Blocked(cx, cz + dz))) continue;
                const int next = Index(cx + dx, cz + dz);
                const float step = (dx != 0 && dz != 0) ? 1.41421356f : 1.0f;
                if (base + step < cost_[static_cast<std::size_t>(next)]) {
                    cost_[static_cast<std::size_t>(next)] = base + step;
                    cameFrom_[static_cast<std::size_t>(next)] = current;
                    open_.emplace_back(base + step + heuristic(next), next);
                    std::push_heap(open_.begin(), open_.end(), later);
                }
            }
    }
    // The goal was never reached. When start and goal are the same cell it has no predecessor
    // either, but that is not a failure.
    if (goal != start && cameFrom_[static_cast<std::size_t>(goal)] < 0) return;

    cells_.clear();
    // Walks back from the goal and leaves out the start cell, so the list is empty when both are
    // the same.
    for (int at = goal; at != start && at >= 0; at = cameFrom_[static_cast<std::size_t>(at)])
        cells_.push_back(CentreOf(at, to.y));
    std::reverse(cells_.begin(), cells_.end());
    // The goal itself when it is free, else the free cell nearest to it.
    if (!Blocked(gx, gz)) {
        if (!cells_.empty())
            cells_.back() = to;
        else
            cells_.push_back(to);
    }
    // Straighten: from each point, go to the farthest waypoint in plain view.
    Vector3 at = from;
    std::size_t i = 0;
    while (i < cells_.size()) {
        // The next waypoint is the fallback and is not tested, so the loop moves on even when
        // nothing is in plain view, as when the walker begins inside a blocked cell.
        std::size_t far = i;
        // Counts down from the last waypoint to i + 1, so the first one in view is the farthest
        // and those before it are dropped.
        for (std::size_t j = cells_.size(); j-- > i + 1;)
            if (Walkable(at, cells_[j])) {
                far = j;
                break;
            }
        legs.push_back(cells_[far]);
        at = cells_[far];
        i = far + 1;
    }
}
