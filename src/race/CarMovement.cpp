#include "race/CarMovement.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"

void CarMovement::CarMovementAnimation(float _delay) {
    engine::Tween::MoveLocalX(transform(), posX, time)
        .SetDelay(_delay)
        .OnComplete([self = engine::Ref<CarMovement>(*this)] {
            if (self) self->CarMovementAnimation_1();
        });
}

void CarMovement::CarMovementAnimation_1() {
    engine::Transform& t = transform();
    const engine::Vector3 local = t.localPosition();
    const engine::Vector3 back{-posX, local.y, local.z};
    // The body is teleported, so the jump does not read as a huge speed to the runners.
    if (auto* body = gameObject().GetComponent<engine::Rigidbody>())
        body->SetPosition(t.parent() != nullptr ? t.parent()->TransformPoint(back) : back);
    else
        t.SetLocalPosition(back);
    CarMovementAnimation(0);
}
