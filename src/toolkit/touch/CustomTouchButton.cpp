/*
 * Turns pointer events and a per-frame poll into press, hold and release reports, all sent through
 * one shared data record.
 */
#include "toolkit/touch/CustomTouchButton.h"

#include "toolkit/touch/PointerLookup.h"

void CustomTouchButton::OnPointerDown(const engine::PointerEventData& data) {
    isHold = true;
    pointerId_ = data.pointerId;
    m_touchDownData = data.position;
    holdData = {data.position, data.delta};
    onTouchDown.InvokeFrom(*this, holdData);
}

void CustomTouchButton::OnPointerUp(const engine::PointerEventData& data) {
    // Another finger lifting over the button must not end the hold.
    if (data.pointerId != pointerId_) return;
    isHold = false;
    holdData = {data.position, data.delta};
    onTouchUp.InvokeFrom(*this, holdData);
}

void CustomTouchButton::Update() {
    if (!isHold || onTouchHold.listenerCount() == 0) return;
    // The hold follows the pointer that pressed, not whichever finger is first now.
    const std::optional<engine::Vector2> position = PointerLookup::PositionOf(engine(), pointerId_);
    if (!position) return;
    // Movement is measured from the last reported position: from (100, 50) to (104, 50) gives (4,
    // 0).
    holdData = {*position, *position - m_touchDownData};
    onTouchHold.InvokeFrom(*this, holdData);
    // Moved on after the report, so the next frame measures from here.
    m_touchDownData = *position;
}
