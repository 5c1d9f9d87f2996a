#include "toolkit/effects/UITextAsDisplayAsBanner.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"

namespace {

// A pass and the rest after it, in units of totalTime.
constexpr float kCycle = 1.1f;
// Frame times of 1/60 s are not exact in binary: sixty of them add up to a hair under 1, which
// would make a one-second pass end a frame late, every pass.
constexpr float kEndTolerance = 1e-4f;

// `value` wrapped into [0, length).
float Wrapped(float value, float length) {
    const float t = value - std::floor(value / length) * length;
    return std::clamp(t, 0.0f, std::nextafter(length, 0.0f));
}

// The laid-out width of a UI element; its own size when no canvas holds it.
float WidthOf(const engine::GameObject& object) {
    if (const std::optional<engine::UiSpace> space = engine::UiTree::SpaceOf(object))
        return space->rect.width;
    const auto* rect = object.GetComponent<engine::RectTransform>();
    return rect != nullptr ? rect->sizeDelta().x : 0;
}

}  // namespace

void UITextAsDisplayAsBanner::LateUpdate() {
    totalTime += time().deltaTime * 0.01f * speed;
    const float t = Wrapped(totalTime, kCycle);
    const float x = engine::Mathf::Lerp(range.x, range.y, t);
    if (t >= 1 - kEndTolerance && onTextAnimationCompleted.listenerCount() > 0) {
        totalTime = 0;
        onTextAnimationCompleted.InvokeFrom(*this);
    }
    if (targetTextRT) targetTextRT->SetAnchoredPosition({x, targetTextRT->anchoredPosition().y});
}

void UITextAsDisplayAsBanner::Recalculate(std::string_view data) {
    if (!targetTextRT) return;
    if (auto* label = targetTextRT->gameObject().GetComponent<engine::Text>())
        label->text = std::string(data);
    const float w = WidthOf(gameObject());
    const float tw = WidthOf(targetTextRT->gameObject());
    range = {w / 2 + 10, -(w / 2 + tw + 10)};
}
