#include "toolkit/BaseBehaviour.h"

#include <cstddef>

#include "engine/object/GameObject.h"

void BaseBehaviour::Loop() {
    const std::size_t count = loopEvent.size();  // listeners added now wait for the next tick
    for (std::size_t i = 0; i < count && i < loopEvent.size(); ++i) {
        // The listener runs out of the list, so that a listener that adds one (and makes the
        // list move) is not itself moved while it runs.
        std::function<void()> listener;
        listener.swap(loopEvent[i]);
        if (listener) listener();
        if (i < loopEvent.size() && !loopEvent[i]) loopEvent[i].swap(listener);
    }
}

engine::Routine BaseBehaviour::LoopEnumarator() {
    co_await engine::Seconds{delay};
    // Destruction takes effect at the end of the frame; the loop stops as soon as it is asked.
    while (loopHandle && !IsDestroyPending() && !gameObject().IsDestroyPending()) {
        Loop();
        co_await engine::Seconds{repeatRate};
    }
}

void BaseBehaviour::Start() { loopHandle = StartCoroutine(LoopEnumarator(), "LoopEnumarator"); }

void BaseBehaviour::OnDestroy() {
    if (loopHandle) StopCoroutine(loopHandle);
}
