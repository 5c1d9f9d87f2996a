/*
 * Reads the touch list each frame, remembers where each of the first two fingers went down, and
 * derives start, move and end events from their phases. One flag carries the pinch from frame to
 * frame.
 */
#include "toolkit/touch/PinchZoom.h"

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"

using engine::TouchPhase;

PinchZoomData PinchZoom::Data() const { return {pos1, pos2, t1.position, t2.position, t1, t2}; }

void PinchZoom::Update() {
    const auto* input = engine().FindModule<engine::Input>();
    if (!input) return;
    const auto touches = input->touches();
    if (touches.empty()) return;
    t1 = touches[0];
    if (t1.phase == TouchPhase::Began) pos1 = t1.position;
    // A lone finger still refreshes t1 and pos1 above, so pos1 is ready when a second one lands.
    if (touches.size() < 2) return;
    t2 = touches[1];
    if (t2.phase == TouchPhase::Began) pos2 = t2.position;

    // The flag keeps the start to one report per pinch.
    if (!InitialEvent) {
        InitialEvent = true;
        onPinchZoomStarEvent.InvokeFrom(*this, Data());
    }
    if (t1.phase == TouchPhase::Moved || t2.phase == TouchPhase::Moved) {
        InitialEvent = true;
        onPinchZoomEvent.InvokeFrom(*this, Data());
    }
    const bool ended = t1.phase == TouchPhase::Ended || t2.phase == TouchPhase::Ended;
    // A cancelled finger ends the pinch as well, silently: without this a pinch cut short
    // by the system would never start again.
    const bool cancelled = t1.phase == TouchPhase::Canceled || t2.phase == TouchPhase::Canceled;
    // A lifted finger wins over a cancelled one: if both happen in one frame, the end is still
    // raised.
    if (ended) {
        InitialEvent = false;
        onPinchZoomEndEvent.InvokeFrom(*this, Data());
    } else if (cancelled) {
        InitialEvent = false;
    }
}
