#include "engine/render/Camera.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"

namespace engine {

Camera* Camera::main(const Scene& scene) {
    // Walks the objects directly: asked every rendered frame, it must not build a list.
    Camera* first = nullptr;
    for (const auto& go : scene.objects()) {
        if (go->IsDestroyPending() || !go->activeInHierarchy()) continue;
        for (const auto& component : go->components()) {
            auto* c = dynamic_cast<Camera*>(component.get());
            if (c == nullptr || !c->enabled() || c->IsDestroyPending()) continue;
            if (go->CompareTag("MainCamera")) return c;
            if (first == nullptr) first = c;
        }
    }
    return first;
}

Matrix4x4 Camera::viewMatrix() const {
    // The inverse of the camera's rigid pose, then a flip of z so +z forward becomes -z.
    const Transform& t = transform();
    const Quaternion inv = Quaternion::Inverse(t.rotation());
    Matrix4x4 view = Matrix4x4::TRS(inv * (-t.position()), inv, Vector3::one());
    for (int c = 0; c < 4; ++c) view.at(2, c) = -view.at(2, c);
    return view;
}

Matrix4x4 Camera::projectionMatrix(float aspect) const {
    return Matrix4x4::Perspective(fieldOfView, aspect > 0 ? aspect : 1, nearClipPlane,
                                  farClipPlane);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world, float screenWidth, float screenHeight) const {
    const Vector3 v = viewMatrix().MultiplyPoint3x4(world);
    const Vector3 ndc = projectionMatrix(screenWidth / screenHeight).MultiplyPoint(v);
    return {(ndc.x * 0.5f + 0.5f) * screenWidth, (ndc.y * 0.5f + 0.5f) * screenHeight, -v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen, float screenWidth, float screenHeight) const {
    // The point on the ray through the pixel whose depth along forward is screen.z.
    const float aspect = screenHeight > 0 ? screenWidth / screenHeight : 1;
    const float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    const float x = screenWidth > 0 ? 2 * screen.x / screenWidth - 1 : 0;
    const float y = screenHeight > 0 ? 2 * screen.y / screenHeight - 1 : 0;
    const Vector3 local{x * tanHalf * aspect * screen.z, y * tanHalf * screen.z, screen.z};
    return transform().position() + transform().rotation() * local;
}

}  // namespace engine
