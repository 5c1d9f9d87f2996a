#pragma once

#include <functional>
#include <vector>

// Chains animations: each action starts its animation and calls Next() when it ends.
class TweenQueue {
public:
    // The animations, in order.
    std::vector<std::function<void()>> sequence;
    // Index of the action started last; -1 before the first.
    int current = -1;
    // Start over after the last action.
    bool isRepeat = false;

    explicit TweenQueue(bool repeat) : isRepeat(repeat) {}

    // Appends an action.
    void AddAnimation(std::function<void()> action) { sequence.push_back(std::move(action)); }
    // Starts the next action, or starts over when repeating.
    void Next();
    // Starts from the first action; a queue of one action does not start here.
    void Play();
    // Empties the queue.
    void Clear() { sequence.clear(); }

private:
    void Run(int index);
};
