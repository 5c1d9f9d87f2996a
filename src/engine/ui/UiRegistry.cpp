/*
 * Keeps one node of UI parts per object, beside separate lists of canvases and raycasters. Adding
 * a part creates the node when needed, and removing the last part drops it. Canvases are appended
 * unsorted and put in order only when SortedCanvases is read.
 */
#include "engine/ui/UiRegistry.h"

#include <algorithm>

#include "engine/object/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

UiRegistry& UiRegistry::Of(Scene& scene) { return scene.System<UiRegistry>(); }

// Creates the node when the object has none; Find is the lookup that leaves the map as it is.
UiRegistry::Node& UiRegistry::NodeOf(Component& c) { return nodes_[&c.gameObject()]; }

void UiRegistry::Add(RectTransform& rect) { NodeOf(rect).rect = Ref<RectTransform>(rect); }
void UiRegistry::Add(RectMask& mask) { NodeOf(mask).mask = Ref<RectMask>(mask); }
void UiRegistry::Add(Canvas& canvas) {
    // The growing number gives each registration its own rank, so canvases of equal order never
    // compare as equal.
    canvases_.push_back({Ref<Canvas>(canvas), ++wakes_});
    NodeOf(canvas).canvas = Ref<Canvas>(canvas);
}
void UiRegistry::Add(CanvasGroup& group) { NodeOf(group).group = Ref<CanvasGroup>(group); }

void UiRegistry::Add(Component& owner, UiPaintable& paintable, Graphic* graphic) {
    NodeOf(owner).paints.push_back({Ref<Component>(owner), &paintable, graphic});
}

void UiRegistry::AddRaycaster(Component& owner, PointerRaycaster& raycaster) {
    raycasters_.push_back({Ref<Component>(owner), &raycaster});
}

// Both lists are cleaned before the node lookup, because that lookup may return early. Entries
// whose component is already gone are swept out along the way.
void UiRegistry::Remove(Component& component) {
    const Component* target = &component;
    std::erase_if(raycasters_, [target](const Raycaster& r) {
        const Component* alive = r.owner.Get();
        return alive == nullptr || alive == target;
    });
    std::erase_if(canvases_, [target](const CanvasEntry& c) {
        const Canvas* alive = c.canvas.Get();
        return alive == nullptr || alive == target;
    });
    auto it = nodes_.find(&component.gameObject());
    if (it == nodes_.end()) return;
    Node& node = it->second;
    // A slot is cleared only when it is dead or holds this component, so another component of the
    // same kind that took the slot stays.
    if (!node.rect || node.rect.Get() == target) node.rect.Reset();
    if (!node.mask || node.mask.Get() == target) node.mask.Reset();
    if (!node.canvas || node.canvas.Get() == target) node.canvas.Reset();
    if (!node.group || node.group.Get() == target) node.group.Reset();
    std::erase_if(node.paints, [target](const Paint& p) {
        const Component* alive = p.owner.Get();
        return alive == nullptr || alive == target;
    });
    if (!node.rect && !node.mask && !node.canvas && !node.group && node.paints.empty())
        nodes_.erase(it);
}

// Uses FindSystem rather than Of, so that removing a component does not create a registry.
void UiRegistry::RemoveFromScene(Component& component) {
    if (auto* registry = component.scene().FindSystem<UiRegistry>()) registry->Remove(component);
}

std::span<const UiRegistry::CanvasEntry> UiRegistry::SortedCanvases() const {
    // Insertion sort on (order, wake): allocation-free and linear on the already sorted
    // list. The wake order breaks ties, so a canvas raised and put back returns to its
    // place rather than keeping wherever the raise left it.
    auto before = [](const CanvasEntry& x, const CanvasEntry& y) {
        const Canvas* a = x.canvas.Get();
        const Canvas* b = y.canvas.Get();
        // A canvas that is gone counts as order 0.
        const int oa = a != nullptr ? a->sortingOrder : 0, ob = b != nullptr ? b->sortingOrder : 0;
        return oa != ob ? oa < ob : x.wakeOrder < y.wakeOrder;
    };
    for (std::size_t i = 1; i < canvases_.size(); ++i)
        for (std::size_t k = i; k > 0 && before(canvases_[k], canvases_[k - 1]); --k)
            std::swap(canvases_[k - 1], canvases_[k]);
    // The span views the member list itself, so it holds only until a canvas is added or removed
    // or the list is reordered.
    return canvases_;
}

const UiRegistry::Node* UiRegistry::Find(const GameObject& object) const {
    auto it = nodes_.find(&object);
    return it == nodes_.end() ? nullptr : &it->second;
}

}  // namespace engine
