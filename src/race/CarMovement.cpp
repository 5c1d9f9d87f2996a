#include "race/CarMovement.h"

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"

void CarMovement::CarMovementAnimation(float _delay) {
    // A bare address fits in the callback's own storage, so a new run allocates nothing;
    // OnDestroy cancels the run, so the callback never outlives this component.
    run_ = engine::Tween::MoveLocalX(transform(), posX, time).SetDelay(_delay).OnComplete([this] {
        CarMovementAnimation_1();
    });
}

void CarMovement::OnDestroy() { engine::Tween::Cancel(scene(), run_); }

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
