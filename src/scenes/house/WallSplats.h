#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace scenes {

// Splats of paint on a house's wall where the spray hits, while its splatter plays and the
// wall is being painted: every fraction of a second one lands just above the paint line, in
// the splatter's colour, then fades as the wall's own paint rises over it. A few sprites made once
// and used in turn; their places come from a small generator of their own, so the game's random
// draws are untouched.
class WallSplats : public engine::Component {
public:
    static constexpr int kSplats = 10;
    engine::Ref<engine::ParticleSystem> splatter;
    // The wall (its "_Cutoff" is the paint line) and its height; the front's depth.
    engine::Ref<engine::MeshRenderer> wall;
    float wallHeight = 2.4f, front = 0.03f;
    float spreadX = 1.1f, spreadY = 0.7f;
    float every = 0.16f, life = 2.4f, size = 0.7f;

    // How many splats show now (for tests).
    int showing() const;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    std::array<engine::Ref<engine::SpriteRenderer>, kSplats> splats_;
    std::array<float, kSplats> age_{}, scale_{};
    float wait_ = 0;
    int next_ = 0;
    std::uint32_t state_ = 0x9E3779B9u;
    float Next();
};

}  // namespace scenes
