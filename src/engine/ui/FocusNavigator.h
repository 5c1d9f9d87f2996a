#pragma once

#include <span>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/FocusMove.h"

namespace engine {

class EventSystem;
class Selectable;

// Where the keyboard and gamepad focus can go. The candidates are the interactable elements
// a pointer could press right now (a press at the element's centre reaches it), so whatever
// a popup or panel covers is out of reach for the focus as it is for the mouse, with no list
// of screens to keep. Moves are chosen by geometry on screen, as console menus do.
class FocusNavigator {
public:
    // One element the focus may land on, with its screen rectangle.
    struct Candidate {
        Selectable* selectable = nullptr;
        Rect bounds;
    };

    // Every candidate of the event system's scene, in the UI's drawing order.
    static std::vector<Candidate> Collect(const EventSystem& events);
    // The index of the candidate a move from `from` lands on; -1 when the move leads nowhere
    // (nothing lies that way). With `from` -1 (no focus yet) every move lands on the first
    // element in reading order. Next and Previous wrap around.
    static int Pick(std::span<const Candidate> candidates, int from, FocusMove move);
    // Candidate indices in reading order: rows from the top, each row left to right.
    static std::vector<int> ReadingOrder(std::span<const Candidate> candidates);
};

}  // namespace engine
