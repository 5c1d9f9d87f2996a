/*
 * Switches an element between two placements by comparing its parent's width and height. Awake has
 * to capture the upright values before Apply first writes, or they would be lost.
 */
#include "scenes/ui/LandscapePlace.h"

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"

namespace scenes {

void LandscapePlace::Awake() {
    if (const auto* rect = gameObject().GetComponent<engine::RectTransform>()) {
        uprightAnchor_ = rect->anchorMin();
        uprightPosition_ = rect->anchoredPosition();
        // Only x is kept, and Apply writes it to both axes, so the upright scale should be
        // uniform.
        uprightScale_ = rect->localScale().x;
    }
}

void LandscapePlace::Apply() {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    const engine::Transform* parent = transform().parent();
    if (rect == nullptr || parent == nullptr) return;
    const auto space = engine::UiTree::SpaceOf(parent->gameObject());
    if (!space) return;
    // A square parent counts as upright.
    const bool wide = space->rect.width > space->rect.height;
    const engine::Vector2 at = wide ? anchor : uprightAnchor_;
    const float s = wide ? scale : uprightScale_;
    rect->SetAnchors(at, at);
    rect->SetAnchoredPosition(wide ? position : uprightPosition_);
    rect->SetLocalScale({s, s, 1});
}

}  // namespace scenes
