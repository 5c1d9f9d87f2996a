#include "engine/ui/UiRegistry.h"

#include <algorithm>

#include "engine/object/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

UiRegistry& UiRegistry::Of(Scene& scene) { return scene.System<UiRegistry>(); }

UiRegistry::Node& UiRegistry::NodeOf(Component& c) { return nodes_[&c.gameObject()]; }

void UiRegistry::Add(RectTransform& rect) { NodeOf(rect).rect = Ref<RectTransform>(rect); }
void UiRegistry::Add(RectMask& mask) { NodeOf(mask).mask = Ref<RectMask>(mask); }
void UiRegistry::Add(Canvas& canvas) { canvases_.push_back(Ref<Canvas>(canvas)); }

void UiRegistry::Add(Component& owner, UiPaintable& paintable, Graphic* graphic) {
    NodeOf(owner).paints.push_back({Ref<Component>(owner), &paintable, graphic});
}

void UiRegistry::AddRaycaster(Component& owner, PointerRaycaster& raycaster) {
    raycasters_.push_back({Ref<Component>(owner), &raycaster});
}

void UiRegistry::Remove(Component& component) {
    const Component* target = &component;
    std::erase_if(raycasters_, [target](const Raycaster& r) {
        const Component* alive = r.owner.Get();
        return alive == nullptr || alive == target;
    });
    std::erase_if(canvases_, [target](const Ref<Canvas>& c) {
        const Canvas* alive = c.Get();
        return alive == nullptr || alive == target;
    });
    auto it = nodes_.find(&component.gameObject());
    if (it == nodes_.end()) return;
    Node& node = it->second;
    if (!node.rect || node.rect.Get() == target) node.rect.Reset();
    if (!node.mask || node.mask.Get() == target) node.mask.Reset();
    std::erase_if(node.paints, [target](const Paint& p) {
        const Component* alive = p.owner.Get();
        return alive == nullptr || alive == target;
    });
    if (!node.rect && !node.mask && node.paints.empty()) nodes_.erase(it);
}

void UiRegistry::RemoveFromScene(Component& component) {
    if (auto* registry = component.scene().FindSystem<UiRegistry>()) registry->Remove(component);
}

std::span<const Ref<Canvas>> UiRegistry::SortedCanvases() const {
    // Insertion sort: stable, allocation-free, and linear on the already sorted list.
    auto order = [](const Ref<Canvas>& r) {
        const Canvas* c = r.Get();
        return c != nullptr ? c->sortingOrder : 0;
    };
    for (std::size_t i = 1; i < canvases_.size(); ++i)
        for (std::size_t k = i; k > 0 && order(canvases_[k - 1]) > order(canvases_[k]); --k)
            std::swap(canvases_[k - 1], canvases_[k]);
    return canvases_;
}

const UiRegistry::Node* UiRegistry::Find(const GameObject& object) const {
    auto it = nodes_.find(&object);
    return it == nodes_.end() ? nullptr : &it->second;
}

}  // namespace engine
