#pragma once

#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/ui/UiEvent.h"
#include "toolkit/touch/PinchZoomData.h"

// Reports two-finger gestures: a start the first frame two fingers are down, a move each
// frame one of them moves, an end when one lifts. All three can come in one frame, in
// that order; each listener call gets fresh data.
class PinchZoom : public engine::Component {
public:
    // Where finger 1 and finger 2 went down.
    engine::Vector2 pos1;
    engine::Vector2 pos2;
    // The last touches of fingers 1 and 2.
    engine::Touch t1;
    engine::Touch t2;
    // A pinch is under way (its start has been raised).
    bool InitialEvent = false;

    engine::UiEvent<const PinchZoomData&> onPinchZoomEvent;
    engine::UiEvent<const PinchZoomData&> onPinchZoomEndEvent;
    engine::UiEvent<const PinchZoomData&> onPinchZoomStarEvent;

protected:
    void Update() override;

private:
    PinchZoomData Data() const;
};
