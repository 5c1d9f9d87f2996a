#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Transform;
}

// Follows a target after every frame's updates: the camera keeps its start height as an
// absolute y, centres the target in x and keeps the start distance in z, with no smoothing.
// Its rotation is never changed.
class CameraController : public engine::Component {
public:
    // The object followed.
    engine::Ref<engine::Transform> target;
    // The camera's own transform.
    engine::Ref<engine::Transform> myTrans;
    // Copies of DefaultPos y and -z, taken at start-up.
    float height = 0;
    float zDiff = 0;
    // Framing position and field of view for SetStartPosition.
    engine::Vector3 DefaultPos{};
    float FieldOfView = 60;
    // Camera position minus target position, taken at start-up.
    engine::Vector3 offset{};
    bool IsFollow = false;

    // Glides to DefaultPos over 1 s and zooms to FieldOfView over 2 s, then follows.
    void SetStartPosition();
    // The zoom has ended: following on.
    void OnCom() { IsFollow = true; }
    // Where the follow step puts the camera for a target position.
    engine::Vector3 FollowPosition(engine::Vector3 targetPosition) const {
        return {targetPosition.x, offset.y, targetPosition.z + offset.z};
    }

protected:
    void Start() override;
    void LateUpdate() override;
};
