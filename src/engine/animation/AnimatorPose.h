#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

// Offsets of one bone from its rest pose.
struct BonePose {
    // Turn in degrees about the bone's local axes, applied after the rest rotation.
    Vector3 euler;
    // Move in the parent's space, added to the rest position.
    Vector3 offset;
};

// The pose a state writes each frame: bone name to offsets from rest. Bones it does not
// name stay at rest.
class AnimatorPose {
public:
    // Sets the turn of a bone (keeps its offset).
    void Rotate(std::string_view bone, Vector3 eulerDegrees) { Find(bone).euler = eulerDegrees; }
    // Sets the move of a bone (keeps its turn).
    void Move(std::string_view bone, Vector3 offset) { Find(bone).offset = offset; }
    // The offsets of a bone (rest when never set).
    BonePose Get(std::string_view bone) const {
        for (const auto& [name, pose] : bones_)
            if (name == bone) return pose;
        return {};
    }
    void Clear() { bones_.clear(); }
    const std::vector<std::pair<std::string, BonePose>>& bones() const { return bones_; }

private:
    BonePose& Find(std::string_view bone) {
        for (auto& [name, pose] : bones_)
            if (name == bone) return pose;
        return bones_.emplace_back(std::string(bone), BonePose{}).second;
    }
    std::vector<std::pair<std::string, BonePose>> bones_;
};

}  // namespace engine
