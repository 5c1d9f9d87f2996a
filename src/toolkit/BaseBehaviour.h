#pragma once

#include <functional>
#include <vector>

#include "engine/object/Component.h"
#include "engine/time/Routine.h"

// Calls its listeners every `repeatRate` seconds, after first waiting `delay` seconds, for as
// long as it lives. Set the fields and add the listeners in the frame the component is
// added; the loop starts before the component's first frame and ends with its object.
class BaseBehaviour : public engine::Component {
public:
    // Seconds between two ticks (0 or less: every frame); read before each wait.
    float repeatRate = 0;
    // Seconds before the first tick (0: the next frame).
    float delay = 0;
    // What each tick calls, in the order added. A listener may add listeners (they run from
    // the next tick on) but should not remove any during a tick.
    std::vector<std::function<void()>> loopEvent;
    // The running loop; emptying it ends the loop at its next tick.
    engine::RoutineHandle loopHandle;

    // One tick: every listener of loopEvent once, in order.
    virtual void Loop();
    // The loop routine: wait `delay`, then tick and wait `repeatRate` while loopHandle is set.
    engine::Routine LoopEnumarator();

protected:
    // Starts the loop.
    void Start() override;
    // Stops the loop.
    void OnDestroy() override;
};
