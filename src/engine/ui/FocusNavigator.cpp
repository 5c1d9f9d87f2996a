/*
 * Finds the elements the focus can stand on and chooses between them by their screen rectangles.
 * Collect walks the UI tree and keeps those that a press at their centre would reach. Pick works
 * on such a list alone, using ReadingOrder for Next, Previous and a missing focus, and a distance
 * score for the four directions. Nothing is kept between calls, so an index holds only for the
 * list it was computed from.
 */
#include "engine/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTree.h"

namespace engine {

namespace {

class CollectVisitor : public UiTree::Visitor {
public:
    void Enter(const UiTree::Node& node) override {
        if (!node.blocksRaycasts || node.alpha <= 0) return;
        for (const auto& c : node.object.components())
            if (auto* s = dynamic_cast<Selectable*>(c.get());
                s != nullptr && s->IsInteractable() && !s->IsDestroyPending()) {
                Rect bounds = node.space.ScreenBounds();
                // Clipping comes first so that the centre tested in Collect is that of the visible
                // part; an element clipped away entirely has no area left and is dropped.
                if (node.clip != nullptr) bounds = UiTree::Intersect(bounds, *node.clip);
                if (bounds.width > 0 && bounds.height > 0) found.push_back({s, bounds});
            }
    }
    std::vector<FocusNavigator::Candidate> found;
};

// The gap between two intervals on one axis (0 when they overlap).
float Gap(float centreA, float sizeA, float centreB, float sizeB) {
    // Centres 0 and 100 with sizes 40 and 60 leave 100 - 50 = 50.
    return std::max(0.0f, std::fabs(centreB - centreA) - (sizeA + sizeB) * 0.5f);
}

}  // namespace

std::vector<FocusNavigator::Candidate> FocusNavigator::Collect(const EventSystem& events) {
    CollectVisitor visitor;
    UiTree::Walk(events.scene(), visitor);
    const Screen& screen = events.engine().screen();
    const Rect whole{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
    std::erase_if(visitor.found, [&](const Candidate& c) {
        const Vector2 centre = c.bounds.center();
        return !whole.Contains(centre) || events.HandlerAt(centre) != c.selectable;
    });
    // The vector is a member of a local, which a plain return would copy, so it is moved out
    // explicitly.
    return std::move(visitor.found);
}

std::vector<int> FocusNavigator::ReadingOrder(std::span<const Candidate> candidates) {
    std::vector<int> order(candidates.size());
    std::iota(order.begin(), order.end(), 0);
    const auto centre = [&](int i) {
        return candidates[static_cast<std::size_t>(i)].bounds.center();
    };
    // y grows upwards, so the larger y comes first.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return centre(a).y > centre(b).y; });
    // Rows: an element whose centre lies within half the row's first element's height of
    // that centre shares its row.
    std::size_t rowStart = 0;
    // i runs one past the last index so that the final row is sorted too; with no candidates the
    // body never runs and order[rowStart] is not read. If a row starts with centre y 500 and
    // height 80, a centre at 470 joins it and one at 450 opens the next.
    for (std::size_t i = 1; i <= order.size(); ++i) {
        const Candidate& first = candidates[static_cast<std::size_t>(order[rowStart])];
        if (i < order.size() &&
            centre(order[i]).y >= first.bounds.center().y - first.bounds.height * 0.5f)
            continue;
        std::stable_sort(order.begin() + static_cast<std::ptrdiff_t>(rowStart),
                         order.begin() + static_cast<std::ptrdiff_t>(i),
                         [&](int a, int b) { return centre(a).x < centre(b).x; });
        rowStart = i;
    }
    return order;
}

int FocusNavigator::Pick(std::span<const Candidate> candidates, int from, FocusMove move) {
    if (candidates.empty()) return -1;
    const std::vector<int> order = ReadingOrder(candidates);
    if (from < 0 || from >= static_cast<int>(candidates.size())) return order.front();
    if (move == FocusMove::Next || move == FocusMove::Previous) {
        const auto at = std::find(order.begin(), order.end(), from) - order.begin();
        const auto n = static_cast<std::ptrdiff_t>(order.size());
        // Going back one is going forward n - 1 modulo n, which avoids a negative remainder: from
        // position 0 of 4, Previous gives (0 + 3) % 4 = 3.
        const std::ptrdiff_t step = move == FocusMove::Next ? 1 : n - 1;
        return order[static_cast<std::size_t>((at + step) % n)];
    }
    const bool vertical = move == FocusMove::Up || move == FocusMove::Down;
    const float sign = move == FocusMove::Up || move == FocusMove::Right ? 1.0f : -1.0f;
    const Rect& a = candidates[static_cast<std::size_t>(from)].bounds;
    const Vector2 ca = a.center();
    int best = -1;
    float bestScore = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (static_cast<int>(i) == from) continue;
        const Rect& b = candidates[i].bounds;
        const Vector2 cb = b.center();
        const float along = (vertical ? cb.y - ca.y : cb.x - ca.x) * sign;
        if (along <= 0.5f) continue;  // not that way
        const float alongGap =
            vertical ? Gap(ca.y, a.height, cb.y, b.height) : Gap(ca.x, a.width, cb.x, b.width);
        const float sideGap =
            vertical ? Gap(ca.x, a.width, cb.x, b.width) : Gap(ca.y, a.height, cb.y, b.height);
        // Elements in line with this one win over nearer ones off to the side; among those
        // in line, the nearer and the better centred.
        const float side = std::fabs(vertical ? cb.x - ca.x : cb.y - ca.y);
        // An element straight ahead at a gap of 100 scores 100; one at a gap of 20 but 30 clear to
        // the side, with centres 130 apart sideways, scores 20 + 120 + 13 = 153 and loses. On a
        // tie the earlier candidate stays.
        const float score = alongGap + 4 * sideGap + 0.1f * side;
        if (score < bestScore) bestScore = score, best = static_cast<int>(i);
    }
    return best;
}

}  // namespace engine
