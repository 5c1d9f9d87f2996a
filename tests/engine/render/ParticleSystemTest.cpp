/*
 * Steps particle systems through fixed frames, 60 to a second, and checks counts, states and
 * positions. A system counts as playing or alive by its emission cycle and its live particles, and
 * calls on a parent reach its children. The tests set the emission values first and then call
 * Play, since a burst at time zero appears right then.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "support/EngineFixture.h"

namespace {

using testing_support::EngineFixture;

class ParticleSystemTest : public EngineFixture {
protected:
    // The cycle lasts half as long as a particle's lifetime, so emission ends while particles are
    // still alive. Tests override either value where they need to.
    engine::ParticleSystem& MakeSystem(engine::Transform* parent = nullptr) {
        auto& ps = Make("Particles", parent).AddComponent<engine::ParticleSystem>();
        ps.startLifetime = 0.5f;
        ps.duration = 0.25f;
        return ps;
    }
};

TEST_F(ParticleSystemTest, BurstLivesForItsLifetimeThenTheSystemStops) {
    auto& ps = MakeSystem();
    ps.bursts = {{0, 30}};
    ps.startColor = engine::Color(0, 1, 0);
    EXPECT_FALSE(ps.isPlaying());
    ps.Play();
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 30) << "a burst at time zero appears on Play";
    EXPECT_EQ(ps.particles().front().color, engine::Color(0, 1, 0));
    Frames(20);  // 0.33 s: past the cycle, inside the lifetimes
    EXPECT_TRUE(ps.IsAlive());
    EXPECT_TRUE(ps.isPlaying());
    Frames(30);  // 0.83 s: every particle (at most 0.6 s) is gone
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.IsAlive());
    EXPECT_FALSE(ps.isPlaying());
}

TEST_F(ParticleSystemTest, ContinuousEmissionFollowsTheRateAndStopsAtTheCycleEnd) {
    auto& ps = MakeSystem();
    ps.rateOverTime = 120;
    ps.duration = 0.5f;
    // Nothing dies within the tested second, so the count equals the number emitted: 120 a second
    // for 0.25 s gives 30. The tolerance of one allows for a particle due right at a frame's edge.
    ps.startLifetime = 5;
    ps.Play();
    Frames(15);  // 0.25 s
    EXPECT_NEAR(ps.particleCount(), 30, 1);
    Frames(45);  // 1 s: the 0.5 s cycle emitted 60 and then stopped
    EXPECT_NEAR(ps.particleCount(), 60, 1);
    EXPECT_TRUE(ps.IsAlive());
}

TEST_F(ParticleSystemTest, LoopingKeepsEmittingUntilStopAndStopLetsParticlesFinish) {
    auto& ps = MakeSystem();
    ps.looping = true;
    // The burst repeats 0.1 s into each cycle. After one second the latest came at 0.85 s, so its
    // five particles are still alive.
    ps.bursts = {{0.1f, 5}};
    ps.Play();
    Frames(60);  // four cycles of 0.25 s
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_GE(ps.particleCount(), 5);
    ps.Stop();
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_TRUE(ps.IsAlive()) << "stopping leaves live particles to finish";
    Frames(60);
    EXPECT_FALSE(ps.IsAlive());
    ps.Play();
    ps.Stop(true, true);
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(ParticleSystemTest, PlayStopAndIsAliveReachChildSystems) {
    auto& parent = MakeSystem();
    auto& child = MakeSystem(&parent.transform());
    child.bursts = {{0, 3}};
    parent.Play();
    EXPECT_TRUE(child.isPlaying());
    // Just after Play the parent may count as alive through its own cycle, but the child's burst
    // must not show up in its count.
    EXPECT_FALSE(parent.IsAlive(false) && parent.particleCount() > 0);
    Frames(20);  // the parent's own cycle is over and it never had particles
    EXPECT_FALSE(parent.IsAlive(false));
    EXPECT_TRUE(parent.IsAlive()) << "the child's particles keep the whole system alive";
    parent.Stop(true, true);
    EXPECT_FALSE(child.isPlaying());
    EXPECT_FALSE(parent.IsAlive());
}

TEST_F(ParticleSystemTest, GravityPullsParticlesDownAndTheSeedRepeats) {
    // Each run uses a new system and destroys it afterwards. The height is read before that,
    // because ps refers to the destroyed object's component.
    auto run = [&](float gravity) {
        auto& ps = MakeSystem();
        // Without a starting speed gravity alone moves the particles, so a modifier of 0 must
        // leave them at height 0.
        ps.startSpeed = 0;
        ps.gravityModifier = gravity;
        ps.bursts = {{0, 4}};
        ps.Play();
        Frames(10);
        const float y = ps.particles().front().position.y;
        scene().Destroy(ps.gameObject());
        Frames(1);
        return y;
    };
    EXPECT_LT(run(1), -0.1f);
    EXPECT_FLOAT_EQ(run(0), 0);
    auto& a = MakeSystem();
    auto& b = MakeSystem();
    a.bursts = b.bursts = {{0, 8}};
    a.Play();
    b.Play();
    Frames(3);
    // Both systems have equal settings and ran the same frames, so equal positions show that
    // neither disturbs the other's random values.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(a.particles()[i].position, b.particles()[i].position);
}

}  // namespace
