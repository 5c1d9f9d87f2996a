#pragma once

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace engine {

class Scene;

// A perspective camera looking along its object's forward (+z) axis, y up.
class Camera : public Component {
public:
    // Vertical field of view in degrees.
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 500;
    // Colour the frame is cleared to; with a sky, the colour at the horizon (and of the fog).
    Color backgroundColor = Color(0.53f, 0.76f, 0.92f);
    // Colour at the top of the frame: the sky fades from backgroundColor at the horizon up to
    // it. Alpha 0 keeps a flat clear.
    Color skyTopColor = Color::clear();
    // Distances from the camera where fog begins and where it hides everything in
    // backgroundColor; no fog while fogEnd is not beyond fogStart.
    float fogStart = 0;
    float fogEnd = 0;

    // The camera that draws: the first enabled one tagged "MainCamera", else the first
    // enabled one; nullptr when the scene has none. Valid for the current call only.
    static Camera* main(const Scene& scene);

    // World to view space (GL convention: the camera looks down -z).
    Matrix4x4 viewMatrix() const;
    // View to clip space for a drawable of the given aspect (width / height).
    Matrix4x4 projectionMatrix(float aspect) const;
    // A world point to screen pixels (origin bottom-left); z is the distance along forward.
    Vector3 WorldToScreenPoint(Vector3 world, float screenWidth, float screenHeight) const;
    // Screen pixels (origin bottom-left) at distance z along forward to a world point.
    Vector3 ScreenToWorldPoint(Vector3 screen, float screenWidth, float screenHeight) const;
};

}  // namespace engine
