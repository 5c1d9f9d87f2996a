/*
 * Turns a screen point into a ray from the camera on the same object and reports the collider it
 * meets in the physics world. The component is listed in the UiRegistry from waking until
 * destruction. Raycast reads the camera, screen and transform afresh and appends at most one
 * result; without a usable camera, world or screen size it leaves the list untouched.
 */
#include "engine/ui/PhysicsRaycaster.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/UiRegistry.h"

namespace engine {

void PhysicsRaycaster::Awake() { UiRegistry::Of(scene()).AddRaycaster(*this, *this); }
void PhysicsRaycaster::OnDestroy() { UiRegistry::RemoveFromScene(*this); }

void PhysicsRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& hits) {
    const Camera* camera = gameObject().GetComponent<Camera>();
    PhysicsWorld* world = scene().FindSystem<PhysicsWorld>();
    const Screen& screen = engine().screen();
    if (camera == nullptr || !camera->enabled() || world == nullptr || screen.width <= 0 ||
        screen.height <= 0)
        return;
    // The ray through the pixel: the camera looks along its forward (+z) axis, y up.
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    // Half the view's height at distance 1, so fieldOfView is the vertical angle and the aspect
    // ratio widens x. With 90 degrees on an 800 by 600 screen, the point (800, 300) gives x 1.333
    // and y 0.
    const float tanHalf = std::tan(camera->fieldOfView * 0.5f * Mathf::Deg2Rad);
    const float x = (2 * screenPoint.x / w - 1) * tanHalf * (w / h);
    const float y = (2 * screenPoint.y / h - 1) * tanHalf;
    const Vector3 direction = transform().TransformDirection(Vector3{x, y, 1}).normalized();
    const auto hit = world->Raycast(
        transform().position(), direction, maxDistance,
        RaycastQuery{.layerMask = eventMask, .hitTriggers = true, .staticOnly = false});
    if (!hit || !hit->collider) return;
    GameObject& object = hit->collider->gameObject();
    // Sorting order and depth stay 0, as they rank canvas elements; the distance is what orders
    // world hits.
    hits.push_back({Ref<GameObject>(object), object.layer, 0, 0, screenPoint, Ref<Component>(this),
                    hit->distance});
}

}  // namespace engine
