#include "scenes/camera/ScreenRatioFraming.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Time.h"
#include "race/CameraController.h"
#include "race/LevelController.h"
#include "race/LevelHub.h"
#include "scenes/camera/FollowAnchor.h"

namespace scenes {
namespace {

using engine::Vector3;

// Why these: narrow enough that a painter at the top of the screen looks nearly as big as
// one at the bottom; a landscape window, short, narrower still.
float FieldOfViewFor(float aspect) { return aspect < 1 ? 40.0f : 36.0f; }

// Samples per screen axis when measuring filler: fine enough for a share to about 1 %.
constexpr int kSamples = 24;

// Restores the camera's position when it goes out of scope.
struct SavedPosition {
    explicit SavedPosition(engine::Transform& t) : t(t), at(t.position()) {}
    ~SavedPosition() { t.SetPosition(at); }
    engine::Transform& t;
    Vector3 at;
};

}  // namespace

void ScreenRatioFraming::Update() {
    const auto& screen = engine().screen();
    if (screen.width <= 0 || screen.height <= 0) return;
    const float aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    if (std::fabs(aspect - fitted_) > 1e-4f) Fit(aspect);
    const bool racing = !hub || hub->currentLevelController;
    const float to = racing ? 1.0f : 0.0f;
    if (!racing) overviewShown_ = true;
    if (blend_ != to) {
        // Straight into the race's framing when no overview was ever shown.
        const float step =
            blendSeconds > 0 && overviewShown_ ? time().deltaTime / blendSeconds : 1.0f;
        blend_ = racing ? std::min(1.0f, blend_ + step) : 0.0f;
        ApplyOffset();
    }
}

void ScreenRatioFraming::ApplyOffset() {
    if (!follow) return;
    // Eased in and out, so the move from the overview into the race starts and lands softly.
    const float t = blend_ * blend_ * (3 - 2 * blend_);
    follow->offset = overviewBack_ + (back_ - overviewBack_) * t + Vector3(0, areaMin.y, 0);
}

Vector3 ScreenRatioFraming::BackFor(float distance) const {
    return camera->transform().rotation() * Vector3(0, 0, -distance) + Vector3(0, 0, -lead);
}

float ScreenRatioFraming::RunnerShareAt(float aspect, float distance) const {
    engine::Camera& cam = *camera;
    const SavedPosition saved(cam.transform());
    const Vector3 feet = (areaMin + areaMax) * 0.5f;
    cam.transform().SetPosition(feet + BackFor(distance));
    const float w = 1000 * aspect, h = 1000;
    const float low = cam.WorldToScreenPoint(feet, w, h).y;
    const float high = cam.WorldToScreenPoint(feet + Vector3(0, runnerHeight, 0), w, h).y;
    return (high - low) / h;
}

float ScreenRatioFraming::ShareAt(float aspect, Vector3 followed, Vector3 runner) const {
    engine::Camera& cam = *camera;
    const SavedPosition saved(cam.transform());
    cam.transform().SetPosition(followed + back_);
    const float w = 1000 * aspect, h = 1000;
    const float low = cam.WorldToScreenPoint(runner, w, h).y;
    const float high = cam.WorldToScreenPoint(runner + Vector3(0, runnerHeight, 0), w, h).y;
    return (high - low) / h;
}

float ScreenRatioFraming::FillerAt(float aspect, Vector3 followed) const {
    engine::Camera& cam = *camera;
    const SavedPosition saved(cam.transform());
    cam.transform().SetPosition(followed + back_);
    const float w = 1000 * aspect, h = 1000;
    int filler = 0;
    for (int i = 0; i < kSamples; ++i)
        for (int j = 0; j < kSamples; ++j) {
            const float x = (static_cast<float>(i) + 0.5f) * w / kSamples;
            const float y = (static_cast<float>(j) + 0.5f) * h / kSamples;
            const Vector3 near = cam.ScreenToWorldPoint({x, y, 1}, w, h);
            const Vector3 far = cam.ScreenToWorldPoint({x, y, 2}, w, h);
            const Vector3 dir = far - near;
            if (dir.y >= -1e-4f) {  // the sky
                ++filler;
                continue;
            }
            const Vector3 ground = near + dir * (-near.y / dir.y);
            if (ground.x < blockMin.x || ground.x > blockMax.x || ground.z < blockMin.z ||
                ground.z > blockMax.z)
                ++filler;
        }
    return static_cast<float>(filler) / (kSamples * kSamples);
}

void ScreenRatioFraming::FitArea(float aspect) {
    // From the middle of the area out along each axis as far as the view keeps within the
    // filler limit, then shrunk until the rectangle's corners do too.
    const Vector3 mid = (areaMin + areaMax) * 0.5f;
    auto reach = [&](Vector3 towards) {
        if (FillerAt(aspect, mid) > fillerLimit) return mid;
        if (FillerAt(aspect, towards) <= fillerLimit) return towards;
        Vector3 in = mid, out = towards;
        for (int i = 0; i < 24; ++i) {
            const Vector3 half = (in + out) * 0.5f;
            (FillerAt(aspect, half) <= fillerLimit ? in : out) = half;
        }
        return in;
    };
    minX_ = reach({areaMin.x, mid.y, mid.z}).x, maxX_ = reach({areaMax.x, mid.y, mid.z}).x;
    minZ_ = reach({mid.x, mid.y, areaMin.z}).z, maxZ_ = reach({mid.x, mid.y, areaMax.z}).z;
    for (int i = 0; i < 40; ++i) {
        bool ok = true;
        for (const float x : {minX_, maxX_})
            for (const float z : {minZ_, maxZ_})
                ok = ok && FillerAt(aspect, {x, mid.y, z}) <= fillerLimit;
        if (ok) break;
        minX_ += (mid.x - minX_) * 0.1f, maxX_ += (mid.x - maxX_) * 0.1f;
        minZ_ += (mid.z - minZ_) * 0.1f, maxZ_ += (mid.z - maxZ_) * 0.1f;
    }
}

void ScreenRatioFraming::Fit(float aspect) {
    if (!camera) return;
    fitted_ = aspect;
    engine::Camera& cam = *camera;
    cam.fieldOfView = FieldOfViewFor(aspect);
    cam.transform().SetRotation(
        engine::Quaternion::Euler({aspect < 1 ? pitch : landscapePitch, 180, 0}));
    // The farthest distance at which the painter still stands its share (the share falls as
    // the camera backs away), found by bisection.
    const float share = aspect < 1 ? portraitShare : landscapeShare;
    float lo = 2, hi = 200;
    for (int i = 0; i < 40 && hi - lo > 0.01f; ++i) {
        const float mid = (lo + hi) / 2;
        (RunnerShareAt(aspect, mid) >= share ? lo : hi) = mid;
    }
    // Closer, a step at a time, while the painter would stand less than its least share
    // somewhere it can go (far from the followed point, near the screen's edges).
    float distance = lo;
    for (int i = 0; i < 30; ++i) {
        back_ = BackFor(distance);
        FitArea(aspect);
        float least = 1;
        for (const float x : {areaMin.x, areaMax.x})
            for (const float z : {areaMin.z, areaMax.z}) {
                const Vector3 runner{x, areaMin.y, z};
                const Vector3 followed{std::clamp(x, minX_, std::max(minX_, maxX_)), areaMin.y,
                                       std::clamp(z, minZ_, std::max(minZ_, maxZ_))};
                least = std::min(least, ShareAt(aspect, followed, runner));
            }
        if (least >= minShare) break;
        distance *= 0.97f;
    }
    // The overview: the nearest distance at which every overview point is on screen.
    overviewBack_ = back_;
    if (!overview.empty()) {
        const Vector3 from = anchor ? anchor->PointFor(overviewFrom) : overviewFrom;
        const float w = 1000 * aspect, h = 1000, m = 0.04f;
        auto allIn = [&](float d) {
            const SavedPosition saved(cam.transform());
            cam.transform().SetPosition(from + BackFor(d));
            for (const Vector3 p : overview) {
                const Vector3 sp = cam.WorldToScreenPoint(p, w, h);
                if (sp.z <= 0 || sp.x < w * m || sp.x > w * (1 - m) || sp.y < h * m ||
                    sp.y > h * (1 - m))
                    return false;
            }
            return true;
        };
        float near = distance, far = 200;
        if (allIn(far) && !allIn(near)) {
            for (int i = 0; i < 40 && far - near > 0.01f; ++i) {
                const float d = (near + far) / 2;
                (allIn(d) ? far : near) = d;
            }
            overviewBack_ = BackFor(far);
        }
    }
    const Vector3 mid = (areaMin + areaMax) * 0.5f;
    if (anchor) {
        anchor->minX = minX_, anchor->maxX = maxX_, anchor->minZ = minZ_, anchor->maxZ = maxZ_;
    }
    if (follow) {
        ApplyOffset();
        if (follow->target) {
            Vector3 at = follow->target->position();
            if (anchor && anchor->runner) at = anchor->PointFor(anchor->runner->position());
            cam.transform().SetPosition(follow->FollowPosition(at));
        }
    } else {
        cam.transform().SetPosition(mid + back_);
    }
}

}  // namespace scenes
