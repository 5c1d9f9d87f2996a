#pragma once

#include <span>
#include <vector>

// A cursor that walks round a copy of an array: Next() from the start, Previous() from the
// end, wrapping both ways.
template <class T>
struct CircularArray {
    std::vector<T> array;
    // Current position; -1 until the first step.
    int index = -1;
    int count = 0;

    CircularArray() = default;
    explicit CircularArray(std::span<const T> items)
        : array(items.begin(), items.end()), count(static_cast<int>(array.size())) {}

    // Steps forward and answers the element there. An empty ring answers T{} rather than
    // dividing by zero.
    T Next() {
        if (count == 0) return T{};
        index = (index + 1) % count;
        return array[static_cast<std::size_t>(index)];
    }

    // Steps back (from -1 or 0 to the last element) and answers the element there; T{} when
    // the ring is empty.
    T Previous() {
        if (count == 0) return T{};
        index = index - 1;
        if (index < 0) index = count - 1;
        return array[static_cast<std::size_t>(index)];
    }
};
