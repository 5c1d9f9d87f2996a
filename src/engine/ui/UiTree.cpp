#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

bool HasMask(const GameObject& go) {
    const auto* mask = go.GetComponent<RectMask>();
    return mask != nullptr && mask->enabled();
}

void WalkObject(GameObject& go, const UiSpace& space, const Rect* clip, int order, UiTree::Visitor& visitor) {
    const UiTree::Node node{go, space, clip, order};
    visitor.Enter(node);
    Rect childClip;
    const Rect* passClip = clip;
    if (HasMask(go)) {
        childClip = clip != nullptr ? UiTree::Intersect(*clip, space.ScreenBounds()) : space.ScreenBounds();
        passClip = &childClip;
    }
    const Transform& t = go.transform();
    for (std::size_t i = 0; i < t.childCount(); ++i) {
        GameObject& child = t.GetChild(i).gameObject();
        if (!child.activeInHierarchy() || child.IsDestroyPending()) continue;
        WalkObject(child, RectTransform::ChildSpace(space, child), passClip, order, visitor);
    }
    visitor.Leave(node);
}

}  // namespace

std::vector<Canvas*> UiTree::RootCanvases(const Scene& scene) {
    std::vector<Canvas*> roots;
    for (Canvas* c : scene.FindObjectsOfType<Canvas>()) {
        if (!c->enabled()) continue;
        const Transform* parent = c->transform().parent();
        if (parent != nullptr && parent->gameObject().GetComponentInParent<Canvas>() != nullptr) continue;
        roots.push_back(c);
    }
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

void UiTree::Walk(const Scene& scene, Visitor& visitor) {
    for (Canvas* canvas : RootCanvases(scene))
        WalkObject(canvas->gameObject(), canvas->RootSpace(), nullptr, canvas->sortingOrder, visitor);
}

std::optional<UiSpace> UiTree::SpaceOf(const GameObject& object) {
    // The chain from the object up to the scene root; the topmost canvas on it is the root.
    std::vector<const GameObject*> chain;
    std::size_t rootIndex = 0;
    const Canvas* root = nullptr;
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        chain.push_back(&t->gameObject());
        if (const auto* c = t->gameObject().GetComponent<Canvas>()) {
            root = c;
            rootIndex = chain.size() - 1;
        }
    }
    if (root == nullptr) return std::nullopt;
    UiSpace space = root->RootSpace();
    for (std::size_t i = rootIndex; i-- > 0;) space = RectTransform::ChildSpace(space, *chain[i]);
    return space;
}

Rect UiTree::Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace engine
