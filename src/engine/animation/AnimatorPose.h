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
//
// Poses are written every frame with the same few names in much the same order, so each
// bone keeps its slot once named (Reset puts every slot back to rest), and a lookup starts
// where the last one ended.
class AnimatorPose {
public:
    // Sets the turn of a bone (keeps its offset).
    void Rotate(std::string_view bone, Vector3 eulerDegrees) { Find(bone).euler = eulerDegrees; }
    // Sets the move of a bone (keeps its turn).
    void Move(std::string_view bone, Vector3 offset) { Find(bone).offset = offset; }
    // Sets both, with one lookup.
    void Set(std::string_view bone, BonePose pose) { Find(bone) = pose; }
    // The offsets of a bone (rest when never set).
    BonePose Get(std::string_view bone) const {
        std::size_t slot = 0;
        return Get(bone, slot);
    }
    // As Get, trying `slot` first and leaving there where the bone was found.
    BonePose Get(std::string_view bone, std::size_t& slot) const {
        if (slot < bones_.size() && SameName(bones_[slot].first, bone)) return bones_[slot].second;
        for (std::size_t i = 0; i < bones_.size(); ++i)
            if (SameName(bones_[i].first, bone)) {
                slot = i;
                return bones_[i].second;
            }
        return {};
    }
    // Forgets every bone.
    void Clear() {
        bones_.clear();
        last_ = 0;
    }
    // Every bone back to rest, as after Clear, keeping the slots.
    void Reset() {
        for (auto& entry : bones_) entry.second = {};
        last_ = 0;
    }
    // The bones named since the last Clear (those reset since included, at rest).
    const std::vector<std::pair<std::string, BonePose>>& bones() const { return bones_; }

private:
    // Names differ mostly in their first or last letter; both are looked at before the rest.
    static bool SameName(const std::string& name, std::string_view bone) {
        return name.size() == bone.size() &&
               (bone.empty() || (name.front() == bone.front() && name.back() == bone.back() &&
                                 name.compare(bone) == 0));
    }
    BonePose& Find(std::string_view bone) {
        const std::size_t count = bones_.size();
        for (std::size_t k = 0; k < count; ++k) {
            std::size_t i = last_ + k;
            if (i >= count) i -= count;
            if (SameName(bones_[i].first, bone)) {
                last_ = i;
                return bones_[i].second;
            }
        }
        last_ = count;
        return bones_.emplace_back(std::string(bone), BonePose{}).second;
    }
    std::vector<std::pair<std::string, BonePose>> bones_;
    std::size_t last_ = 0;  // where the last lookup ended: the same bone or the next is likely
};

}  // namespace engine
