#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Camera;
}
class CameraController;

namespace scenes {

// Chooses the follow camera's offset and field of view from the window's aspect ratio, so
// that wherever the followed runner stands in the play area, the runner and every point of
// interest (the houses' corners) stay on screen. It runs whenever the aspect changes; the
// follow rule itself stays the CameraController's (position = target + offset, no smoothing).
class ScreenRatioFraming : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;
    engine::Ref<CameraController> follow;
    // Corners of the area the runner can reach, at its height.
    engine::Vector3 areaMin{}, areaMax{};
    // What must stay in view (house corners, roof ridges).
    std::vector<engine::Vector3> keepInView;
    // Downward tilt of the camera in degrees on a phone held upright and in a landscape
    // window; the camera looks toward -z.
    float pitch = 52;
    float landscapePitch = 56;
    // Fraction of each screen edge kept free.
    float margin = 0.04f;
    // How far the followed point moves sideways for each metre the runner does (see
    // FollowAnchor; 1 when the camera follows the runner itself).
    float sideways = 1;
    // The same toward and away from the camera, about the depth depthCentre.
    float depthwise = 1;
    float depthCentre = 0;

    // Fits the camera for a drawable of the given aspect (width / height).
    void Fit(float aspect);
    // The aspect the camera was last fitted for (0 before the first fit).
    float fittedAspect() const { return fitted_; }

protected:
    void Update() override;

private:
    bool AllInView(float aspect, float distance, float shift) const;
    float fitted_ = 0;
};

}  // namespace scenes
