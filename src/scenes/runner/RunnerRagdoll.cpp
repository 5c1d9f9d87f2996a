#include "scenes/runner/RunnerRagdoll.h"

#include "engine/physics/RagdollBuilder.h"

namespace scenes {
namespace {

using engine::RagdollBoneDef;

constexpr float kReferenceHeight = 1.8f;

// In metres for a 1.8 m body, relative to the pelvis centre. The legs and arms stand clear of
// each other so that no two unjoined bones start overlapping (which would throw them apart on
// the first step).
constexpr RagdollBoneDef kBones[] = {
    {"Pelvis", {0, 0, 0}, 0.14f, 0.40f, 0, 0.15f, -1, {}, 0, 0},
    {"Chest", {0, 0.42f, 0}, 0.16f, 0.50f, 1, 0.30f, 0, {0, -0.22f, 0}, 25, 15},
    {"Head", {0, 0.82f, 0}, 0.11f, 0.30f, 1, 0.08f, 1, {0, -0.15f, 0}, 35, 35},
    {"LeftLeg", {-0.12f, -0.50f, 0}, 0.09f, 0.85f, 1, 0.14f, 0, {0, 0.40f, 0}, 50, 10},
    {"RightLeg", {0.12f, -0.50f, 0}, 0.09f, 0.85f, 1, 0.14f, 0, {0, 0.40f, 0}, 50, 10},
    {"LeftArm", {-0.30f, 0.35f, 0}, 0.07f, 0.70f, 1, 0.095f, 1, {0, 0.33f, 0}, 70, 20},
    {"RightArm", {0.30f, 0.35f, 0}, 0.07f, 0.70f, 1, 0.095f, 1, {0, 0.33f, 0}, 70, 20},
};

engine::RagdollDef Scaled(const RunnerRagdollDef& def) {
    return {.scale = def.height > 0 ? def.height / kReferenceHeight : 1.0f,
            .mass = def.mass,
            .layer = def.layer};
}

}  // namespace

engine::Ragdoll& RunnerRagdoll::Build(engine::GameObject& root, const RunnerRagdollDef& def) {
    return engine::RagdollBuilder::Build(root, kBones, Scaled(def));
}

engine::Prefab RunnerRagdoll::Template(std::string name, RunnerRagdollDef def) {
    return engine::RagdollBuilder::Template(std::move(name), kBones, Scaled(def));
}

}  // namespace scenes
