/*
 * Shows short-lived paint splats on a house's wall while its splatter plays. Awake creates a fixed
 * pool of hidden sprites, and LateUpdate ages the visible ones, then starts a new one at intervals
 * from the next slot in turn. A sprite's enabled flag is what marks its slot as live.
 */
#include "scenes/house/WallSplats.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "scenes/ui/GameArt.h"

namespace scenes {

// The state must not be zero, as the shifts would keep it there. The low 24 bits are scaled, so
// 0x800000 gives 0 and 0xC00000 gives 0.5; 1 itself is never reached.
float WallSplats::Next() {
    // xorshift32: -1..1.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ & 0xFFFFFF) / static_cast<float>(0x800000) - 1;
}

int WallSplats::showing() const {
    int n = 0;
    for (const auto& s : splats_) n += s && s->enabled();
    return n;
}

void WallSplats::Awake() {
    const auto picture = GameArt::IconSprite(GameArt::Icon::Splotch, 96);
    for (auto& splat : splats_) {
        engine::GameObject& go = scene().CreateGameObject("Splat", &transform());
        go.layer = gameObject().layer;
        auto& sprite = go.AddComponent<engine::SpriteRenderer>();
        sprite.sprite = picture;
        sprite.SetEnabled(false);
        splat = engine::Ref<engine::SpriteRenderer>(sprite);
    }
}

void WallSplats::LateUpdate() {
    const float dt = time().deltaTime;
    // Runs before the early returns below, so splats already on the wall finish fading after the
    // splatter stops.
    for (std::size_t i = 0; i < splats_.size(); ++i) {
        engine::SpriteRenderer* s = splats_[i].Get();
        if (s == nullptr || !s->enabled()) continue;
        age_[i] += dt;
        if (age_[i] >= life) {
            s->SetEnabled(false);
            continue;
        }
        // A quick splash out to full size, then a fade over the second half of its life.
        const float t = age_[i] / life;
        const float grow = std::min(1.0f, age_[i] / 0.08f);
        s->size = {scale_[i] * grow, scale_[i] * grow};
        // At three quarters of its life the alpha is 0.95 * (1 - 0.5) = 0.475.
        s->color = s->color.WithAlpha(t < 0.5f ? 0.95f : 0.95f * (1 - (t - 0.5f) * 2));
    }
    // A missing wall or material counts as fully painted, which starts no splats.
    const float line = wall && wall->material() ? wall->material()->GetFloat("_Cutoff", 1) : 1;
    if (!splatter || !splatter->isPlaying() || line >= 1) {
        // Clearing the wait makes the first splat appear at once when painting resumes.
        wait_ = 0;
        return;
    }
    wait_ -= dt;
    if (wait_ > 0) return;
    wait_ = every;
    const auto i = static_cast<std::size_t>(next_);
    // Advances even if the slot turns out empty, so a lost sprite costs one turn and does not
    // block the ring.
    next_ = (next_ + 1) % kSplats;
    engine::SpriteRenderer* s = splats_[i].Get();
    if (s == nullptr) return;
    // Above the line, on the primer, where they read as fresh paint flying at the wall.
    const float y = std::max(0.0f, line) * wallHeight + 0.25f + spreadY * std::fabs(Next());
    // With a wall 2.4 high and the line at 0.5, y starts from 1.2 + 0.25 = 1.45 and is capped at
    // 2.25.
    s->transform().SetLocalPosition({Next() * spreadX, std::min(y, wallHeight - 0.15f), front});
    s->transform().SetLocalEulerAngles({0, 0, Next() * 180});
    scale_[i] = size * (0.7f + 0.3f * std::fabs(Next()));
    // The ageing pass has already run this frame, so the old size would show until the next one.
    s->size = {0, 0};
    s->color = splatter->startColor.WithAlpha(0.95f);
    age_[i] = 0;
    s->SetEnabled(true);
}

}  // namespace scenes
