#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/render/ParticleSystem.h"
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

}  // namespace
