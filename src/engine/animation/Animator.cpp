/*
 * Poses child transforms from named states and blends between them. Play picks the current state,
 * the one fading out and their clocks; Update then moves the clocks on, evaluates the poses and
 * writes them to the bones. Bones are looked up in the first Update after a new state name is
 * added, since their names come from the pose functions. A fade of 1 means no blend is running.
 */
#include "engine/animation/Animator.h"

#include <cmath>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

const std::string kNoState;

// Searches depth-first; with duplicate names the first one met wins.
Transform* FindDeep(Transform& t, std::string_view name) {
    for (std::size_t i = 0; i < t.childCount(); ++i) {
        Transform& c = t.GetChild(i);
        if (c.gameObject().name == name) return &c;
        if (Transform* found = FindDeep(c, name)) return found;
    }
    return nullptr;
}

}  // namespace

void Animator::AddState(AnimatorState state) {
    // Other methods divide by the length, so it must stay above zero.
    if (state.length <= 0) state.length = 1;
    if (int i = FindState(state.name); i >= 0) {
        // Replacing in place keeps every index, so current_ and previous_ stay valid.
        states_[static_cast<std::size_t>(i)] = std::move(state);
        return;
    }
    states_.push_back(std::move(state));
    if (current_ < 0) current_ = 0;
    bound_ = false;
}

int Animator::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

void Animator::Play(std::string_view stateName) {
    const int i = FindState(stateName);
    if (i < 0) {
        Debug::LogError("Animator on \"" + gameObject().name + "\" has no state \"" +
                        std::string(stateName) + "\"");
        return;
    }
    if (i == current_) return;
    if (fade_ < 1 && previous_ != -1) {
        // Mid-blend: the blend so far is frozen where it stands and the new one starts there.
        for (Bone& b : bones_) b.from = b.shown;
        // Switching to C when A to B is 40% done blends C from that 40% mix, and the fading state
        // is no longer evaluated.
        previous_ = kFrozen;
    } else {
        previous_ = current_;
        previousTime_ = time_;
    }
    current_ = i;
    time_ = 0;
    fade_ = crossFadeSeconds > 0 && previous_ != -1 ? 0 : 1;
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    Play(stateName);
    const int i = FindState(stateName);
    if (i < 0) return;
    // Only the clock is overwritten, so a blend begun by the call above still runs; 0.25 of a 2 s
    // state starts at 0.5 s.
    time_ = normalizedTime * states_[static_cast<std::size_t>(i)].length;
}

const std::string& Animator::currentStateName() const {
    return current_ >= 0 ? states_[static_cast<std::size_t>(current_)].name : kNoState;
}

float Animator::normalizedTime() const {
    if (current_ < 0) return 0;
    const AnimatorState& s = states_[static_cast<std::size_t>(current_)];
    const float t = time_ / s.length;
    return s.loop ? t : std::min(t, 1.0f);
}

void Animator::BindBones() {
    bound_ = true;
    // Restore the old rest pose first so rebinding never bakes a pose in.
    for (Bone& b : bones_)
        if (b.transform) {
            b.transform->SetLocalPosition(b.restPosition);
            b.transform->SetLocalRotation(b.restRotation);
        }
    bones_.clear();
    AnimatorPose probe;
    // Phase 0 is sampled just to collect names, so a pose must name there every bone it will ever
    // move.
    for (const AnimatorState& s : states_)
        if (s.pose) s.pose(probe, 0);
    for (const auto& [name, pose] : probe.bones()) {
        Transform* t = FindDeep(transform(), name);
        if (t == nullptr) continue;  // a rig without that bone simply does not move it
        bones_.push_back({name, Ref<Transform>(t), t->localPosition(), t->localRotation()});
    }
}

void Animator::Evaluate(int state, float seconds, AnimatorPose& out) const {
    out.Reset();
    if (state < 0) return;
    const AnimatorState& s = states_[static_cast<std::size_t>(state)];
    if (!s.pose) return;
    float phase = seconds / s.length;
    // At 5 s a 2 s state gives 0.5 when looping and holds at 1 otherwise.
    phase = s.loop ? phase - std::floor(phase) : std::min(phase, 1.0f);
    s.pose(out, phase);
}

void Animator::Update() {
    if (current_ < 0) return;
    if (!bound_) BindBones();
    const float dt = time().deltaTime * speed;
    time_ += dt;
    // The outgoing state keeps moving while it fades.
    previousTime_ += dt;
    if (fade_ < 1)
        fade_ = std::min(1.0f, fade_ + (crossFadeSeconds > 0 ? dt / crossFadeSeconds : 1));

    Evaluate(current_, time_, scratchA_);
    const bool blending = fade_ < 1 && previous_ != -1;
    if (blending && previous_ >= 0) Evaluate(previous_, previousTime_, scratchB_);
    for (Bone& b : bones_) {
        if (!b.transform) continue;
        BonePose p = scratchA_.Get(b.name, b.slotA);
        if (blending) {
            const BonePose q = previous_ == kFrozen ? b.from : scratchB_.Get(b.name, b.slotB);
            p.euler = Vector3::LerpUnclamped(q.euler, p.euler, fade_);
            p.offset = Vector3::LerpUnclamped(q.offset, p.offset, fade_);
        }
        b.shown = p;
        // Built from the stored rest pose, not the current transform, so offsets do not pile up
        // from frame to frame.
        b.transform->SetLocalPosition(b.restPosition + p.offset);
        b.transform->SetLocalRotation(b.restRotation * Quaternion::Euler(p.euler));
    }
}

}  // namespace engine
