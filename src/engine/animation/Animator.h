#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorPose.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {

// One named state: a procedural pose as a function of the phase (0..1 through a cycle).
struct AnimatorState {
    std::string name;
    // Seconds of one cycle.
    float length = 1;
    bool loop = true;
    std::function<void(AnimatorPose& pose, float phase)> pose;
};

// Plays named states by posing child transforms ("bones", found by name anywhere under
// the object). Runs in Update on scaled time and needs no renderer, so the current state
// and its time are the same headless. Switching states blends over `crossFadeSeconds`
// from the pose the bones show at that moment, so a switch in the middle of a blend carries
// on from where the bones are instead of jumping.
class Animator : public Component {
public:
    // Adds (or replaces) a state; the first state added plays until another is asked for.
    void AddState(AnimatorState state);
    // Switches to a state from its start; asking for the state already playing changes
    // nothing. An unknown name is logged and ignored.
    void Play(std::string_view stateName);
    // Plays a state from a point of its cycle (0 its start, 1 its end), restarting it when
    // it is the one playing.
    void Play(std::string_view stateName, float normalizedTime);
    // Name of the current state (empty before any state exists).
    const std::string& currentStateName() const;
    // True when the current state has that name.
    bool IsName(std::string_view stateName) const { return currentStateName() == stateName; }
    // Seconds in the current state divided by its length; keeps growing past 1 for loops
    // (the whole part counts cycles), stops at 1 for one-shot states.
    float normalizedTime() const;
    // Multiplier of the playback rate.
    float speed = 1;
    float crossFadeSeconds = 0.12f;
    bool HasState(std::string_view stateName) const { return FindState(stateName) >= 0; }

protected:
    void Update() override;

private:
    struct Bone {
        std::string name;
        Ref<Transform> transform;
        Vector3 restPosition;
        Quaternion restRotation;
        std::size_t slotA = 0;  // where the bone was last found in each scratch pose
        std::size_t slotB = 0;
        BonePose shown{};  // the offsets written last
        BonePose from{};   // where a blend from a frozen pose starts
    };
    // previous_ when blending from the bones' frozen `from` pose.
    static constexpr int kFrozen = -2;
    int FindState(std::string_view name) const;
    void Evaluate(int state, float seconds, AnimatorPose& out) const;
    void BindBones();

    std::vector<AnimatorState> states_;
    std::vector<Bone> bones_;
    int current_ = -1;
    int previous_ = -1;
    float time_ = 0;
    float previousTime_ = 0;
    float fade_ = 1;
    bool bound_ = false;
    AnimatorPose scratchA_, scratchB_;
};

}  // namespace engine
