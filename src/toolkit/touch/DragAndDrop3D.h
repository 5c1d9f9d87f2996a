#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"

namespace WorldUI {

class DragAndDrop3D;

// An event of the 3D drag: its listeners get the drag; `camera` is the camera that saw the
// press, set just before they are called.
struct DragAndDrop3DEvent : engine::UiEvent<DragAndDrop3D&> {
    engine::Ref<engine::Camera> camera;
};

// Reports a press, every frame of the hold and the release on a 3D object (reached through
// its collider) to listeners, which move the object as they see fit; it moves nothing itself.
class DragAndDrop3D : public engine::Component, public engine::PointerHandler {
public:
    DragAndDrop3DEvent onTouchDown;
    DragAndDrop3DEvent onTouchUp;
    DragAndDrop3DEvent onTouchHold;

    // Kept for listeners (a drop that snaps back, say); the component does not use it.
    engine::Vector3 previousPosition() const { return previousPosition_; }
    void SetPreviousPosition(engine::Vector3 value) { previousPosition_ = value; }

    // Whether the collider that catches the pointer is on (false without one).
    bool Intractable() const;
    // Turning it off ends a hold under way (without onTouchUp) and switches the collider off.
    void SetIntractable(bool value);

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Transform> targetTranform;
    engine::Vector3 previousPosition_{};
    bool isTouchDown = false;
    bool m_intractable = true;
};

}  // namespace WorldUI
