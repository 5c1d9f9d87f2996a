/*
 * Answers whether the groups above an object allow interaction, and notifies the selectables below
 * a group when its own answer changes. Nothing is cached here: the query climbs the parents on
 * each call, while the notification descends through the children.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRegistry.h"

namespace engine {

namespace {

void RefreshUnder(Transform& t) {
    for (const auto& c : t.gameObject().components())
        if (auto* s = dynamic_cast<Selectable*>(c.get())) s->OnCanvasGroupChanged();
    for (std::size_t i = 0; i < t.childCount(); ++i) RefreshUnder(t.GetChild(i));
}

}  // namespace

void CanvasGroup::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    RefreshSelectables();
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (const auto* g = dynamic_cast<const CanvasGroup*>(c.get());
                g != nullptr && g->enabled() && !g->interactable_)
                return false;
    return true;
}

void CanvasGroup::Awake() { UiRegistry::Of(scene()).Add(*this); }
void CanvasGroup::OnDestroy() { UiRegistry::RemoveFromScene(*this); }

void CanvasGroup::OnEnable() {
    // An interactable group restricts nothing, so enabling or disabling it changes no selectable;
    // only a group that blocks interaction needs the subtree walk.
    if (!interactable_) RefreshSelectables();
}

void CanvasGroup::OnDisable() {
    if (!interactable_) RefreshSelectables();
}

void CanvasGroup::RefreshSelectables() { RefreshUnder(transform()); }

}  // namespace engine
