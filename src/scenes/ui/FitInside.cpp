/*
 * Works out the largest uniform scale, capped at 1, at which a fixed content size fits the
 * parent's rectangle, and does nothing while any input is missing.
 */
#include "scenes/ui/FitInside.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"

namespace scenes {

void FitInside::Apply() {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    const engine::Transform* parent = transform().parent();
    if (rect == nullptr || parent == nullptr || size.x <= 0 || size.y <= 0) return;
    const auto space = engine::UiTree::SpaceOf(parent->gameObject());
    if (!space) return;
    // A 1000x1000 size in a 1920x800 parent gives min(1, 1.92, 0.8) = 0.8.
    const float scale = std::min({1.0f, space->rect.width / size.x, space->rect.height / size.y});
    rect->SetLocalScale({scale, scale, 1});
}

}  // namespace scenes
