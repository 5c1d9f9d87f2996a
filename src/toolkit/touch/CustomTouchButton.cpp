#include "toolkit/touch/CustomTouchButton.h"

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"

void CustomTouchButton::OnPointerDown(const engine::PointerEventData& data) {
    isHold = true;
    pointerId_ = data.pointerId;
    m_touchDownData = data.position;
    holdData = {data.position, data.delta};
    onTouchDown.InvokeFrom(*this, holdData);
}

void CustomTouchButton::OnPointerUp(const engine::PointerEventData& data) {
    if (data.pointerId != pointerId_) return;
    isHold = false;
    holdData = {data.position, data.delta};
    onTouchUp.InvokeFrom(*this, holdData);
}

std::optional<engine::Vector2> CustomTouchButton::HoldingPointer() const {
    const auto* input = engine().FindModule<engine::Input>();
    if (!input) return std::nullopt;
    for (const engine::PointerState& p : input->pointers())
        if (p.id == pointerId_ && (p.held || p.up)) return p.position;
    return std::nullopt;
}

void CustomTouchButton::Update() {
    if (!isHold || onTouchHold.listenerCount() == 0) return;
    // The hold follows the pointer that pressed, not whichever finger is first now.
    const std::optional<engine::Vector2> position = HoldingPointer();
    if (!position) return;
    holdData = {*position, *position - m_touchDownData};
    onTouchHold.InvokeFrom(*this, holdData);
    m_touchDownData = *position;
}
