#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/ObjectPool.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "race/ParticleColorUpdate.h"
#include "support/EngineFixture.h"
#include "toolkit/ParticleAutoDestroy.h"

namespace {

class ParticleAutoDestroyTest : public testing_support::EngineFixture {};

// A one-shot effect removes itself within a tenth of a second of its last particle, never
// before its first check; one that keeps playing stays.
TEST_F(ParticleAutoDestroyTest, AFinishedEffectGoesSoonAfterAndARunningOneStays) {
    engine::GameObject& burst = Make("Burst");
    auto& ps = burst.AddComponent<engine::ParticleSystem>();
    ps.bursts = {{0, 5}};
    ps.duration = 0.2f;
    ps.startLifetime = 0.3f;
    ps.Play();
    burst.AddComponent<ParticleAutoDestroy>();
    engine::Ref<engine::GameObject> ref(burst);

    engine::GameObject& loop = Make("Loop");
    auto& looping = loop.AddComponent<engine::ParticleSystem>();
    looping.looping = true;
    looping.rateOverTime = 10;
    looping.Play();
    loop.AddComponent<ParticleAutoDestroy>();

    int gone = -1;
    for (int frame = 1; frame <= 120 && gone < 0; ++frame) {
        Frames(1);
        if (!ref) gone = frame;
    }
    ASSERT_GT(gone, 0);
    EXPECT_GE(gone, 6);   // not before the first check at 0.1 s
    EXPECT_LE(gone, 45);  // the effect lasts at most 0.5 s, then within 0.1 s
    Frames(120);
    EXPECT_NE(scene().Find("Loop"), nullptr);
}

// An effect taken from a pool goes back to it once its particles are gone, and the next
// one played is that same copy, placed and tinted anew.
TEST_F(ParticleAutoDestroyTest, APooledEffectGoesBackToItsPoolAndPlaysAgain) {
    const engine::Prefab effect("Burst", [](engine::GameObject& root) {
        auto& ps = root.AddComponent<engine::ParticleSystem>();
        ps.bursts = {{0, 5}};
        ps.duration = 0.2f;
        ps.startLifetime = 0.3f;
        root.AddComponent<ParticleColorUpdate>().particle_0 = ps;
        root.AddComponent<ParticleAutoDestroy>();
    });
    auto& pool = Make("Pool").AddComponent<engine::ObjectPool>(
        engine::ObjectPoolDef{.prefab = effect, .prewarm = 1});
    const std::size_t objects = scene().objects().size();

    struct Play {
        engine::Vector3 at;
        engine::Color color;
    };
    engine::GameObject* first = nullptr;
    for (const Play& play :
         {Play{{1, 2, 3}, engine::Color(1, 0, 0)}, Play{{4, 5, 6}, engine::Color(0, 0, 1)}}) {
        engine::GameObject* copy =
            ParticleColorUpdate::PlayCopy(scene(), effect, &pool, play.at, play.color);
        ASSERT_NE(copy, nullptr);
        if (first == nullptr) first = copy;
        EXPECT_EQ(copy, first);
        EXPECT_TRUE(copy->activeInHierarchy());
        EXPECT_EQ(copy->transform().position(), play.at);
        const auto& particles = copy->GetComponent<engine::ParticleSystem>()->particles();
        ASSERT_EQ(particles.size(), 5u);
        EXPECT_EQ(particles.front().color, play.color);
        EXPECT_EQ(pool.idleCount(), 0);
        Frames(60);
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(pool.idleCount(), 1);
    }
    EXPECT_EQ(scene().objects().size(), objects);  // nothing built, nothing destroyed
}

}  // namespace
