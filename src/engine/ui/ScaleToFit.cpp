/*
 * Takes the tighter axis as one scale for both, so proportions hold; a zero size is skipped
 * because it divides.
 */
#include "engine/ui/ScaleToFit.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"

namespace engine {

void ScaleToFit::Apply() {
    auto* rect = gameObject().GetComponent<RectTransform>();
    const Transform* parent = transform().parent();
    if (rect == nullptr || parent == nullptr) return;
    const auto space = UiTree::SpaceOf(parent->gameObject());
    const Vector2 size = rect->sizeDelta();
    if (!space || size.x <= 0 || size.y <= 0) return;
    // With margin 24, a 704 wide card in a 400 wide parent gets 352 / 704 = 0.5 across.
    const float room = std::min((space->rect.width - 2 * margin) / size.x,
                                (space->rect.height - 2 * margin) / (size.y + 2 * overhang));
    const float scale = std::clamp(room, 0.1f, 1.0f);
    rect->SetLocalScale({scale, scale, 1});
}

}  // namespace engine
