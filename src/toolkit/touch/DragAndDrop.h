#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"

namespace WorldUI {

// Drags its object in the plane facing the camera: while pressed, the object follows the
// pressing pointer's world x and y and keeps its own z. The pointer reaches it through the
// thin box collider on its object; Intractable switches that collider and the drag.
class DragAndDrop : public engine::Component, public engine::PointerHandler {
public:
    engine::UiEvent<DragAndDrop&> onTouchDown;
    engine::UiEvent<DragAndDrop&> onTouchUp;

    // Kept for listeners (a drop that snaps back, say); the drag itself does not use it.
    engine::Vector3 previousPosition() const { return previousPosition_; }
    void SetPreviousPosition(engine::Vector3 value) { previousPosition_ = value; }

    // Whether the box collider that catches the pointer is on (false without one).
    bool Intractable() const;
    // Turning it off ends a drag under way (without onTouchUp) and switches the collider off.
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
    int pointerId_ = 0;
};

}  // namespace WorldUI
