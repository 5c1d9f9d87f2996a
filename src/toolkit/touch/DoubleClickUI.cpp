#include "toolkit/touch/DoubleClickUI.h"

#include "engine/time/Time.h"
#include "toolkit/touch/PointerLookup.h"

namespace {

// Frame times add up in steps of 1/60 s, which are not exact in binary: a gap of six
// frames can land a hair under 0.1 s.
constexpr double kGapTolerance = 1e-5;

}  // namespace

void DoubleClickUI::ResetValues() {
    tapCount = 0;
    tapTime = 0;
}

void DoubleClickUI::OnPointerClick(const engine::PointerEventData& data) {
    const double now = time().timeAsDouble;
    if (tapCount == 0) {
        tapCount = 1;
        tapTime = now;
        return;
    }
    const double gap = now - tapTime;
    if (gap >= TIME_GAP_MIN - kGapTolerance && gap <= TIME_GAP_MAX + kGapTolerance) {
        ResetValues();
        onDoubleTap.camera = PointerLookup::CameraOf(data);
        onDoubleTap.InvokeFrom(*this, *this);
        return;
    }
    // Measuring every later click from a stale first one would make the next double tap
    // depend on how long ago the first click came; this click starts a new pair instead.
    tapCount = 1;
    tapTime = now;
}
