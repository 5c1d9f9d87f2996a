/*
 * Visits the UI of a scene depth first, one root canvas after another in sorted order, handing
 * down each object's space, clip, group alpha and raycast state. Walk computes spaces from the top
 * as it descends, while SpaceOf works out a single object's space by climbing to its topmost
 * canvas and coming back down. Nested canvases are not started as roots; they are reached through
 * the root above them.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRegistry.h"

namespace engine {

namespace {

// What the canvas groups above an object say.
struct GroupState {
    float alpha = 1;
    bool blocksRaycasts = true;
};

// Takes the state by value, so a group affects its own subtree and not its siblings. Alphas
// multiply, 0.5 inside 0.5 giving 0.25, and once a group lets raycasts through, nothing below it
// can block them again.
GroupState WithGroup(GroupState state, const UiRegistry::Node* ui) {
    if (ui == nullptr) return state;
    if (const CanvasGroup* g = ui->group.Get(); g != nullptr && g->enabled()) {
        state.alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
        state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
    }
    return state;
}

// A canvas inside another one that is switched off takes its subtree out of the UI.
bool HiddenByOwnCanvas(const UiRegistry::Node* ui) {
    if (ui == nullptr) return false;
    const Canvas* c = ui->canvas.Get();
    return c != nullptr && !c->enabled();
}

void WalkObject(GameObject& go, const UiSpace& space, const Rect* clip, int order,
                const UiRegistry& registry, const UiRegistry::Node* ui, GroupState group,
                UiTree::Visitor& visitor) {
    group = WithGroup(group, ui);
    // Carries the clip from above, without the object's own mask, which applies to its children
    // only.
    const UiTree::Node node{go, space, clip, order, ui, group.alpha, group.blocksRaycasts};
    visitor.Enter(node);
    // Lives in this call's frame while the children are walked, so a visitor must not keep a
    // node's clip pointer after its visit.
    Rect childClip;
    const Rect* passClip = clip;
    if (ui != nullptr) {
        if (const RectMask* mask = ui->mask.Get(); mask != nullptr && mask->enabled()) {
            childClip = clip != nullptr ? UiTree::Intersect(*clip, space.ScreenBounds())
                                        : space.ScreenBounds();
            passClip = &childClip;
        }
    }
    const Transform& t = go.transform();
    for (std::size_t i = 0; i < t.childCount(); ++i) {
        GameObject& child = t.GetChild(i).gameObject();
        if (!child.activeInHierarchy() || child.IsDestroyPending()) continue;
        const UiRegistry::Node* childUi = registry.Find(child);
        // Skipping here leaves out the child and all its descendants, with no Enter or Leave for
        // them.
        if (HiddenByOwnCanvas(childUi)) continue;
        const RectTransform* rect = childUi != nullptr ? childUi->rect.Get() : nullptr;
        WalkObject(child, RectTransform::ChildSpace(space, child, rect), passClip, order, registry,
                   childUi, group, visitor);
    }
    visitor.Leave(node);
}

}  // namespace

namespace {

// A canvas that draws as a root: alive, on, and not inside another canvas.
bool IsRoot(const Canvas* c) {
    if (c == nullptr || !c->isActiveAndEnabled() || c->IsDestroyPending()) return false;
    // The search starts at the parent, since starting at the canvas's own object would find the
    // canvas itself.
    const Transform* parent = c->transform().parent();
    return parent == nullptr || parent->gameObject().GetComponentInParent<Canvas>() == nullptr;
}

}  // namespace

std::vector<Canvas*> UiTree::RootCanvases(const Scene& scene) {
    std::vector<Canvas*> roots;
    if (const auto* registry = scene.FindSystem<UiRegistry>())
        for (const UiRegistry::CanvasEntry& entry : registry->SortedCanvases())
            if (IsRoot(entry.canvas.Get())) roots.push_back(entry.canvas.Get());
    return roots;
}

void UiTree::Walk(const Scene& scene, Visitor& visitor) {
    const auto* registry = scene.FindSystem<UiRegistry>();
    if (registry == nullptr) return;
    const auto canvases = registry->SortedCanvases();
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        Canvas* canvas = canvases[i].canvas.Get();
        if (!IsRoot(canvas)) continue;
        GameObject& root = canvas->gameObject();
        // A null clip means nothing has masked the subtree yet; the first enabled mask on the way
        // down supplies the first rectangle.
        WalkObject(root, canvas->RootSpace(), nullptr, canvas->sortingOrder, *registry,
                   registry->Find(root), GroupState{}, visitor);
    }
}

namespace {

// The space of t, which lies under root (a canvas whose own space is rootSpace).
UiSpace SpaceBelow(const Transform& t, const Transform& root, const UiSpace& rootSpace) {
    // The recursion ends only at `root`, so `root` must be `t` or one of its ancestors. Spaces are
    // then built from the root down as the calls return.
    if (&t == &root) return rootSpace;
    return RectTransform::ChildSpace(SpaceBelow(*t.parent(), root, rootSpace), t.gameObject());
}

}  // namespace

// Does not check whether the canvas or the objects are active, so an element that Walk would skip
// can still get a space.
std::optional<UiSpace> UiTree::SpaceOf(const GameObject& object) {
    // The topmost canvas on the chain up to the scene root is the root; asked every frame by
    // layout components, so it walks the chain without building it.
    const Transform* rootTransform = nullptr;
    const Canvas* root = nullptr;
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent())
        if (const auto* c = t->gameObject().GetComponent<Canvas>()) {
            // Overwritten at every canvas met on the way up, which leaves the topmost one.
            root = c;
            rootTransform = t;
        }
    if (root == nullptr) return std::nullopt;
    return SpaceBelow(object.transform(), *rootTransform, root->RootSpace());
}

Rect UiTree::Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width),
                y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not meet give a zero size, not a negative one: x 0 to 10 against 20 to 25
    // gives x0 = 20, x1 = 10 and width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace engine
