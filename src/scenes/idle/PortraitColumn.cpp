/*
 * Fits an element of fixed size into its parent by scale alone, leaving it untouched while the
 * parent has no usable space.
 */
#include "scenes/idle/PortraitColumn.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"

namespace scenes {

void PortraitColumn::Apply() {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    engine::Transform* parent = transform().parent();
    if (rect == nullptr || parent == nullptr) return;
    const auto space = engine::UiTree::SpaceOf(parent->gameObject());
    if (!space || space->rect.width <= 0 || space->rect.height <= 0) return;
    // The 1.0f caps the scale: a 540 by 1920 parent gives 0.5, a 2160 by 3840 one stays at 1.
    const float fit = std::min({1.0f, space->rect.width / size.x, space->rect.height / size.y});
    rect->Place({0.5f, 0.5f}, size);
    transform().SetLocalScale({fit, fit, 1});
}

}  // namespace scenes
