/*
 * Converts the screen's safe area into the parent's layout space and sets it as anchors on the
 * parent's rectangle. A missing part, a parent with no canvas or an empty parent rectangle leaves
 * the element as it was.
 */
#include "engine/ui/SafeAreaFitter.h"

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"

namespace engine {

void SafeAreaFitter::Apply() {
    auto* rect = gameObject().GetComponent<RectTransform>();
    const Transform* parent = transform().parent();
    if (rect == nullptr || parent == nullptr) return;
    const auto space = UiTree::SpaceOf(parent->gameObject());
    if (!space || space->rect.width <= 0 || space->rect.height <= 0) return;
    const Rect safe = engine().screen().SafeArea();
    const Vector2 lo = space->ToLocal(safe.min()), hi = space->ToLocal(safe.max());
    const Rect& r = space->rect;
    // Fraction of the parent's rectangle, held within it: x = 50 in a parent starting at -100 and
    // 400 wide gives 150 / 400 = 0.375.
    auto anchor = [&](Vector2 p) {
        return Vector2{Mathf::Clamp01((p.x - r.x) / r.width),
                       Mathf::Clamp01((p.y - r.y) / r.height)};
    };
    rect->SetAnchors(anchor(lo), anchor(hi));
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
}

}  // namespace engine
