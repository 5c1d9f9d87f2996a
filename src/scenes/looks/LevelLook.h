#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Camera;
class Light;
class Material;
}  // namespace engine
class LevelController;
class LevelHub;

namespace scenes {

// Gives each level a look of its own, drawn from the level number and the run's seed: the
// time of day (the sun's colour, height and the sky) and the season (the greens of lawns,
// hedges and trees). It retints what the town is drawn with and nothing else, so a level
// plays exactly as it would in any other look. The first level always wears the first look.
class LevelLook : public engine::Component {
public:
    struct Look {
        const char* name;
        engine::Color sun, ambient, horizon, zenith;
        float intensity;
        engine::Vector3 sunAngles;
        engine::Color ground, lawn, lawnStripe, hedge, hill;
        std::array<engine::Color, 3> leaves;
    };
    static constexpr int kLooks = 4;

    engine::Ref<LevelHub> hub;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Light> sun;
    std::shared_ptr<engine::Material> ground, lawn, lawnStripe, hedge, hill;
    std::array<std::shared_ptr<engine::Material>, 3> leaves;

    // The look of a level in a run of that seed (0 is the town as built).
    static int LookFor(int levelNumber, std::uint64_t seed);
    static const Look& LookAt(int index);
    // The look shown now.
    int current() const { return current_; }

protected:
    void LateUpdate() override;

private:
    void Apply(int index);
    engine::Ref<LevelController> level_;
    int current_ = -1;
    bool started_ = false;
};

}  // namespace scenes
