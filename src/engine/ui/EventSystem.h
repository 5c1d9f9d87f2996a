#pragma once

#include <vector>

#include "engine/input/PointerState.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/FocusMove.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class PointerHandler;
class Scene;

// Routes pointers (mouse and touches from the Input module) to UI elements: presses,
// drags, releases and clicks go to PointerHandler components under the pointer. Its
// enabled flag is the switch for all UI input: while it is off no button, field or
// joystick reacts, presses under way are released without a click, and the selected
// element is deselected. Raycasts work in either state.
//
// The selected element is also the keyboard and gamepad focus, so menus work without a
// pointer: the arrows, Tab (Shift+Tab back) and the d-pad move it (see FocusNavigator),
// Return and the pad's A press it (a screen focuses its main button with SetSelected when
// it opens). A ring around the focused element shows from the first key
// or pad press until the next pointer press, so mouse and touch players never see it.
// While a text field is being edited its keys are its own.
class EventSystem : public Component {
public:
    // The focus ring: a band of `focusRingColor` `focusRingWidth` layout units wide,
    // `focusRingGap` units outside the element, edged with `focusRingEdge`.
    Color focusRingColor = Color(1, 0.85f, 0.2f, 1);
    Color focusRingEdge = Color(0, 0, 0, 0.55f);
    float focusRingWidth = 7;
    float focusRingGap = 6;

    // The scene's event system (the first one on an active object), or nullptr.
    static EventSystem* Current(const Scene& scene);

    // Every UI element with a raycast target under a screen point, top-most first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    // True when an element on the "UI" layer lies under the point.
    bool IsPointerOverUi(Vector2 screenPoint) const;
    // The element last pressed (or selected by code), if it still exists.
    GameObject* selected() const;
    // Selects a handler's component (deselecting the previous one); nullptr clears.
    void SetSelected(Component* handler);
    // The handler a pointer press at a screen point would reach, or nullptr.
    Component* HandlerAt(Vector2 screenPoint) const;
    // Moves the focus one step, as the arrows, Tab and the d-pad do. A focus that was lost
    // (its element covered) comes back first, to the latest element focused before that can
    // take it again, else to the first in reading order. (A shown focus whose element is
    // hidden comes back the same way by itself.)
    void MoveFocus(FocusMove move);
    // Presses the focused element, as Return does; a lost focus is only brought back.
    void SubmitFocus();
    // True while the focus ring shows (a key or pad press came after the last pointer press).
    bool focusVisible() const { return focusVisible_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    struct Press {
        int pointerId = 0;
        Ref<Component> handler;
        Vector2 pressPosition;
    };
    void Process(const PointerState& pointer);
    // The first enabled PointerHandler on the object or its ancestors.
    static Component* FindHandler(GameObject* hit);

    // The focus of the keys, if it still takes presses; else brings a lost focus back and
    // answers nullptr.
    Component* LiveFocus();
    void ReadKeys();

    std::vector<Press> presses_;
    std::vector<PointerState> pointers_;
    Ref<Component> selected_;
    // Elements focused before the current one, latest last, for a lost focus to return to.
    std::vector<Ref<Component>> focusHistory_;
    bool focusVisible_ = false;
    // Set once a lost focus was looked for since the focus last changed.
    bool lostFocusSought_ = false;
};

}  // namespace engine
