#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// Implemented by components that react to pointers through the event system. A press
// goes to the first enabled handler on the hit object or its ancestors; that handler then
// gets the drags and the release, and a click when the release lands on it again.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    // The pointer went down on the handler.
    virtual void OnPointerDown(const PointerEventData& /*data*/) {}
    // The pointer that went down on it moved while held.
    virtual void OnDrag(const PointerEventData& /*data*/) {}
    // That pointer was released (anywhere) or the press was cancelled.
    virtual void OnPointerUp(const PointerEventData& /*data*/) {}
    // Released over the same handler it went down on.
    virtual void OnPointerClick(const PointerEventData& /*data*/) {}
    // Another element (or nothing) was pressed after this one was selected.
    virtual void OnDeselect() {}
};

}  // namespace engine
