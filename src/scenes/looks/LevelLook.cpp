#include "scenes/looks/LevelLook.h"

#include "engine/object/Transform.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "race/LevelController.h"
#include "race/LevelHub.h"

namespace scenes {
namespace {

using engine::Color;

// Why these: each look keeps the sun's intensity and the ambient near the summer noon's, so
// the teams' paint colours keep their hue and their distance from one another; only the sky,
// the sun's tint and height and the greens move.
constexpr LevelLook::Look kLookTable[LevelLook::kLooks] = {
    {"summer noon",
     {1.0f, 0.93f, 0.8f},
     {0.45f, 0.48f, 0.56f},
     {0.8f, 0.89f, 0.96f},
     {0.36f, 0.6f, 0.9f},
     0.95f,
     {52, 205, 0},
     {0.5f, 0.69f, 0.4f},
     {0.47f, 0.7f, 0.36f},
     {0.52f, 0.75f, 0.4f},
     {0.24f, 0.5f, 0.27f},
     {0.42f, 0.62f, 0.38f},
     {{{0.3f, 0.6f, 0.3f}, {0.38f, 0.66f, 0.3f}, {0.26f, 0.54f, 0.34f}}}},
    {"golden evening",
     {1.0f, 0.82f, 0.62f},
     {0.47f, 0.44f, 0.52f},
     {0.99f, 0.82f, 0.64f},
     {0.42f, 0.47f, 0.78f},
     0.92f,
     {32, 240, 0},
     {0.52f, 0.62f, 0.36f},
     {0.5f, 0.66f, 0.34f},
     {0.55f, 0.7f, 0.37f},
     {0.26f, 0.46f, 0.26f},
     {0.5f, 0.56f, 0.4f},
     {{{0.36f, 0.56f, 0.28f}, {0.46f, 0.6f, 0.27f}, {0.3f, 0.5f, 0.3f}}}},
    {"autumn",
     {1.0f, 0.92f, 0.82f},
     {0.46f, 0.47f, 0.53f},
     {0.87f, 0.88f, 0.9f},
     {0.5f, 0.62f, 0.82f},
     0.95f,
     {45, 195, 0},
     {0.6f, 0.62f, 0.38f},
     {0.55f, 0.64f, 0.33f},
     {0.6f, 0.68f, 0.36f},
     {0.36f, 0.44f, 0.22f},
     {0.58f, 0.56f, 0.36f},
     {{{0.88f, 0.48f, 0.16f}, {0.92f, 0.7f, 0.22f}, {0.74f, 0.3f, 0.16f}}}},
    {"spring morning",
     {0.96f, 0.97f, 1.0f},
     {0.46f, 0.5f, 0.58f},
     {0.86f, 0.93f, 1.0f},
     {0.45f, 0.7f, 0.96f},
     0.95f,
     {58, 170, 0},
     {0.52f, 0.74f, 0.42f},
     {0.5f, 0.78f, 0.38f},
     {0.56f, 0.82f, 0.42f},
     {0.26f, 0.56f, 0.3f},
     {0.45f, 0.68f, 0.42f},
     {{{0.96f, 0.72f, 0.82f}, {0.42f, 0.72f, 0.36f}, {0.98f, 0.86f, 0.9f}}}},
};

}  // namespace

int LevelLook::LookFor(int levelNumber, std::uint64_t seed) {
    if (levelNumber <= 1) return 0;
    // A splitmix64 step over the level and the seed: levels next to each other rarely share
    // a look, and a run of another seed shows them in another order.
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(levelNumber);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<int>(z % kLooks);
}

const LevelLook::Look& LevelLook::LookAt(int index) {
    return kLookTable[index >= 0 && index < kLooks ? index : 0];
}

void LevelLook::Apply(int index) {
    if (index == current_) return;
    current_ = index;
    const Look& look = LookAt(index);
    if (sun) {
        sun->color = look.sun;
        sun->ambient = look.ambient;
        sun->intensity = look.intensity;
        sun->transform().SetLocalEulerAngles(look.sunAngles);
    }
    if (camera) {
        camera->backgroundColor = look.horizon;
        camera->skyTopColor = look.zenith;
    }
    const std::pair<engine::Material*, Color> tints[] = {{ground.get(), look.ground},
                                                         {lawn.get(), look.lawn},
                                                         {lawnStripe.get(), look.lawnStripe},
                                                         {hedge.get(), look.hedge},
                                                         {hill.get(), look.hill},
                                                         {leaves[0].get(), look.leaves[0]},
                                                         {leaves[1].get(), look.leaves[1]},
                                                         {leaves[2].get(), look.leaves[2]}};
    for (const auto& [material, colour] : tints)
        if (material != nullptr) material->SetColor("_Color", colour);
}

void LevelLook::LateUpdate() {
    if (!hub) return;
    LevelController* level = hub->currentLevelController.Get();
    if (started_ && level_.Get() == level) return;
    started_ = true;
    level_ =
        level != nullptr ? engine::Ref<LevelController>(*level) : engine::Ref<LevelController>();
    // Behind the main screen, the look of the level it offers.
    Apply(LookFor(hub->defaultGameData().currentLevelNumber, engine::Random::Seed()));
}

}  // namespace scenes
