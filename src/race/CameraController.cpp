/*
 * Holds the camera at a fixed offset from its target, and can tween it to a preset framing, after
 * which following is on.
 */
#include "race/CameraController.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

void CameraController::Start() {
    myTrans = transform();
    height = DefaultPos.y;
    zDiff = -DefaultPos.z;
    // Measured once, so a target set later is followed with whatever offset is stored by then.
    if (target) offset = transform().position() - target->position();
    IsFollow = true;
}

void CameraController::LateUpdate() {
    if (IsFollow && target) transform().SetPosition(FollowPosition(target->position()));
}

void CameraController::SetStartPosition() {
    engine::Tween::Move(transform(), DefaultPos, 1);
    auto* camera = gameObject().GetComponent<engine::Camera>();
    const float from = camera != nullptr ? camera->fieldOfView : FieldOfView;
    engine::Tween::Value(scene(), from, FieldOfView, 2,
                         [cam = engine::Ref<engine::Camera>(camera)](float v) {
                             if (cam) cam->fieldOfView = v;
                         })
        .SetOwner(*this)
        .OnComplete([self = engine::Ref<CameraController>(*this)] {
            // The zoom takes 2 s and the glide 1 s, so following resumes after both.
            if (self) self->OnCom();
        });
}
