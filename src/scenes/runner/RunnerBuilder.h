#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "race/AnimationScript.h"
#include "scenes/runner/CharacterBuilder.h"

namespace engine {
class Animator;
class GameObject;
class TextLabel;
}  // namespace engine

namespace scenes {

// How a runner looks: its painter rig's colours, how full its paint container is and the name
// shown over its head (none when empty).
struct RunnerStyle {
    CharacterStyle body;
    // 0 (empty) to 1 (full).
    float paintLevel = 0;
    std::string name;
    // A name label even while the name is empty (it is filled in later).
    bool nameLabel = false;
    engine::Color nameColor = engine::Color::white();
};

// What a built runner is made of.
struct RunnerParts {
    CharacterParts body;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::TextLabel> nameLabel;
};

// Builds a runner: the painter rig, an animator holding every pose under the state names
// below (Idle plays first) and a bold name label over the head.
class RunnerBuilder {
public:
    // Animator state names: the ones the runners' animation script plays.
    static constexpr const char* kIdle = AnimationScript::kIdle;
    static constexpr const char* kRun = AnimationScript::kRun;
    static constexpr const char* kPaint = AnimationScript::kPaint;
    static constexpr const char* kWin = AnimationScript::kWin;
    static constexpr const char* kDance = AnimationScript::kDance;
    static constexpr const char* kLost = AnimationScript::kLost;

    // Adds the runner to `root` (feet at the root, facing +z).
    RunnerParts Build(engine::GameObject& root, const RunnerStyle& style = {}) const;

private:
    CharacterBuilder rig_;
};

}  // namespace scenes
