#include "scenes/camera/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Transform.h"
#include "engine/time/Time.h"

namespace scenes {

void CameraShake::Kick(float strength) {
    strength_ = std::max(strength_ * (left_ / seconds), strength);
    left_ = seconds;
}

void CameraShake::LateUpdate() {
    engine::Transform& t = transform();
    // Where the camera would be without the shake: the follow step wrote a fresh position this
    // frame, or nothing moved it and last frame's offset is still in.
    engine::Vector3 base = t.position();
    if (base == written_) base = base - applied_;
    applied_ = engine::Vector3::zero();
    if (left_ > 0) {
        const float dt = time().deltaTime;
        left_ = std::max(0.0f, left_ - dt);
        clock_ += dt;
        const float fade = left_ / seconds;
        const float swing = amplitude * strength_ * fade * fade;
        constexpr float kTwoPi = 6.2831853f;
        applied_ = {swing * std::sin(clock_ * frequency * kTwoPi), 0,
                    swing * 0.6f * std::sin(clock_ * frequency * 1.37f * kTwoPi + 1.1f)};
        if (left_ <= 0) strength_ = 0, clock_ = 0;
    }
    written_ = base + applied_;
    if (!(written_ == t.position())) t.SetPosition(written_);
}

}  // namespace scenes
