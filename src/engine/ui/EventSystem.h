#pragma once

#include <vector>

#include "engine/input/PointerState.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class PointerHandler;
class Scene;

// Routes pointers (mouse and touches from the Input module) to UI elements: presses,
// drags, releases and clicks go to PointerHandler components under the pointer. Its
// enabled flag is the switch for all UI input: while it is off no button, field or
// joystick reacts, presses under way are released without a click, and the selected
// element is deselected. Raycasts work in either state. Without a pointer, Return and the
// gamepad's A or Start press the selected button (a screen selects its main button
// with SetSelected), so menus work from the keyboard and the gamepad too.
class EventSystem : public Component {
public:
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

protected:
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

    std::vector<Press> presses_;
    std::vector<PointerState> pointers_;
    Ref<Component> selected_;
};

}  // namespace engine
