#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Camera;
}
class CameraController;
class LevelHub;

namespace scenes {

class FollowAnchor;

// Frames the follow camera for the window's aspect ratio: close enough that the painter it
// follows stands a set share of the screen's height, and with the followed point held inside
// the part of the block where the view shows the block and little beyond it. It runs whenever
// the aspect changes; the follow rule itself stays the CameraController's (position = target
// + offset, no smoothing).
class ScreenRatioFraming : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;
    engine::Ref<CameraController> follow;
    // The followed point, whose rectangle this sets.
    engine::Ref<FollowAnchor> anchor;
    // Before the first level (behind the main screen) the camera stands back far enough to
    // show every point of `overview` (the houses) with the painter where it starts, and comes
    // in to the race's framing over `blendSeconds` once a level runs.
    engine::Ref<LevelHub> hub;
    std::vector<engine::Vector3> overview;
    engine::Vector3 overviewFrom{};
    float blendSeconds = 0.8f;
    // Corners of the area the runner can reach, at its height.
    engine::Vector3 areaMin{}, areaMax{};
    // Corners of the ground that belongs to the block (its fences, the houses' backs); the
    // rest of what the camera shows is filler.
    engine::Vector3 blockMin{}, blockMax{};
    // The painter's height, the share of the screen's height it stands at the least wherever
    // it can go, and the share it is framed to stand in the middle of the screen on a phone
    // held upright and in a landscape window (more: near the screen's edges it looks shorter).
    float runnerHeight = 1.8f;
    float minShare = 0.072f;
    float portraitShare = 0.08f;
    float landscapeShare = 0.09f;
    // How far ahead of the followed point (toward the houses, -z) the camera centres its view,
    // so that the painter stands below the middle and its house with the badge over it shows
    // under the bar at the top.
    float lead = 0;
    // The most of the screen that may show filler wherever the painter stands.
    float fillerLimit = 0.12f;
    // Downward tilt of the camera in degrees on a phone held upright and in a landscape
    // window; the camera looks toward -z.
    float pitch = 52;
    float landscapePitch = 56;

    // Fits the camera for a drawable of the given aspect (width / height).
    void Fit(float aspect);
    // The aspect the camera was last fitted for (0 before the first fit).
    float fittedAspect() const { return fitted_; }
    // The share of a screen of that aspect showing ground beyond the block, with the camera
    // following the point `followed` at its current framing.
    float FillerAt(float aspect, engine::Vector3 followed) const;

protected:
    void Update() override;

private:
    // The camera's offset from the followed point for a viewing distance.
    engine::Vector3 BackFor(float distance) const;
    float RunnerShareAt(float aspect, float distance) const;
    // The share of the screen's height the painter stands at `runner` with the camera
    // following `followed` at the current framing.
    float ShareAt(float aspect, engine::Vector3 followed, engine::Vector3 runner) const;
    // Sets the followed point's rectangle for the current framing.
    void FitArea(float aspect);
    float minX_ = 0, maxX_ = 0, minZ_ = 0, maxZ_ = 0;
    float fitted_ = 0;
    engine::Vector3 back_{}, overviewBack_{};
    // 0 while the overview shows, 1 in the race's framing.
    float blend_ = 0;
    bool overviewShown_ = false;
    void ApplyOffset();
};

}  // namespace scenes
