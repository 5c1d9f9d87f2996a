#include "scenes/camera/ScreenRatioFraming.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "race/CameraController.h"

namespace scenes {
namespace {

// Why these: a phone held upright (9:16 to 9:20) is narrow, so it gets a taller view to keep
// the houses' width in.
float FieldOfViewFor(float aspect) { return aspect < 1 ? 58.0f : 50.0f; }

}  // namespace

void ScreenRatioFraming::Update() {
    const auto& screen = engine().screen();
    if (screen.width <= 0 || screen.height <= 0) return;
    const float aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    if (std::fabs(aspect - fitted_) > 1e-4f) Fit(aspect);
}

bool ScreenRatioFraming::AllInView(float aspect, float distance, float shift) const {
    engine::Camera& cam = *camera;
    engine::Transform& t = cam.transform();
    const engine::Vector3 back =
        t.rotation() * engine::Vector3(0, 0, -distance) + engine::Vector3(0, 0, shift);
    const float w = 1000 * aspect, h = 1000;
    auto inside = [&](engine::Vector3 p) {
        const engine::Vector3 s = cam.WorldToScreenPoint(p, w, h);
        return s.z > cam.nearClipPlane && s.x >= w * margin && s.x <= w * (1 - margin) &&
               s.y >= h * margin && s.y <= h * (1 - margin);
    };
    const engine::Vector3 saved = t.position();
    bool ok = true;
    // The runner at each corner (and the centre) of the area: the camera follows it in x and z.
    const engine::Vector3 spots[] = {{areaMin.x, areaMin.y, areaMin.z},
                                     {areaMax.x, areaMin.y, areaMin.z},
                                     {areaMin.x, areaMin.y, areaMax.z},
                                     {areaMax.x, areaMin.y, areaMax.z},
                                     (areaMin + areaMax) * 0.5f};
    for (const engine::Vector3 runner : spots) {
        t.SetPosition(engine::Vector3(runner.x * sideways, runner.y,
                                      depthCentre + (runner.z - depthCentre) * depthwise) +
                      back);
        ok = ok && inside(runner) && inside(runner + engine::Vector3(0, 2.2f, 0));
        for (const engine::Vector3 p : keepInView) ok = ok && inside(p);
        if (!ok) break;
    }
    t.SetPosition(saved);
    return ok;
}

void ScreenRatioFraming::Fit(float aspect) {
    if (!camera) return;
    fitted_ = aspect;
    engine::Camera& cam = *camera;
    cam.fieldOfView = FieldOfViewFor(aspect);
    cam.transform().SetRotation(
        engine::Quaternion::Euler({aspect < 1 ? pitch : landscapePitch, 180, 0}));
    // The nearest distance that keeps everything in view, found by bisection, for each shift
    // of the camera along z (toward the houses puts the runner lower on the screen, leaving
    // more of it to the houses ahead); the shift that lets the camera come closest wins.
    float best = 1e9f, bestShift = 0;
    for (float shift = -12; shift <= 12.01f; shift += 0.5f) {
        float lo = 2, hi = 200;
        if (!AllInView(aspect, hi, shift)) continue;
        for (int i = 0; i < 40 && hi - lo > 0.01f; ++i) {
            const float mid = (lo + hi) / 2;
            (AllInView(aspect, mid, shift) ? hi : lo) = mid;
        }
        if (hi < best) {
            best = hi;
            bestShift = shift;
        }
    }
    if (best > 1e8f) best = 200;
    const engine::Vector3 back = cam.transform().rotation() * engine::Vector3(0, 0, -best) +
                                 engine::Vector3(0, 0, bestShift);
    if (follow) {
        follow->offset = back + engine::Vector3(0, areaMin.y, 0);
        if (follow->target)
            cam.transform().SetPosition(follow->FollowPosition(follow->target->position()));
    } else {
        cam.transform().SetPosition((areaMin + areaMax) * 0.5f + back);
    }
}

}  // namespace scenes
