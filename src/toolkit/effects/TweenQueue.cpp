#include "toolkit/effects/TweenQueue.h"

#include <cstddef>

void TweenQueue::Next() {
    if (current < static_cast<int>(sequence.size()) - 1) {
        ++current;
        Run(current);
    } else if (isRepeat) {
        Play();
    }
}

void TweenQueue::Play() {
    current = 0;
    if (sequence.size() >= 2) Run(0);
}

void TweenQueue::Run(int index) {
    // A copy runs, so an action that clears or extends the queue does not pull itself away.
    std::function<void()> action = sequence[static_cast<std::size_t>(index)];
    if (action) action();
}
