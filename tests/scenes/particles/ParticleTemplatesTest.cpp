#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "race/ParticleColorUpdate.h"
#include "scenes/particles/ParticleTemplates.h"
#include "support/EngineFixture.h"

namespace {

class ParticleTemplatesTest : public testing_support::EngineFixture {};

// A copy of the bucket burst or the knock-down splash throws every particle of every layer
// in the colour it is given (none in the template's white from before the tint), and goes
// by itself once it has finished.
TEST_F(ParticleTemplatesTest, CopiesPlayInTheGivenColourThroughoutAndRemoveThemselves) {
    const engine::Color paint(0.9f, 0.4f, 0.1f);
    for (const engine::Prefab& effect :
         {scenes::ParticleTemplates::BucketBurst(), scenes::ParticleTemplates::PaintSplash()}) {
        SCOPED_TRACE(effect.name());
        engine::GameObject* copy =
            ParticleColorUpdate::PlayCopy(scene(), effect, {1, 0.5f, 2}, paint);
        ASSERT_NE(copy, nullptr);
        const engine::Ref<engine::GameObject> ref(*copy);
        int layers = 0;
        for (const auto* system : copy->GetComponentsInChildren<engine::ParticleSystem>()) {
            ++layers;
            EXPECT_GT(system->particleCount(), 0);
            for (const engine::Particle& p : system->particles()) EXPECT_EQ(p.color, paint);
        }
        EXPECT_EQ(layers, 2);
        Frames(90);
        EXPECT_FALSE(ref) << "the copy outlived its particles";
    }
}

}  // namespace
