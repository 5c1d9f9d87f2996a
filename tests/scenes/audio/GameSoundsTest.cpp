/*
 * Calls the clip makers in GameSounds and checks the samples they return, with no engine or mixer
 * running. One test measures length, peak, loudness and repeatability clip by clip; the other
 * compares a looping clip's wrap-around step with its inner steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "scenes/audio/GameSounds.h"

namespace scenes {
namespace {

TEST(GameSoundsTest, ClipsAreAudibleBoundedAndRepeatable) {
    struct Case {
        std::shared_ptr<const engine::AudioClip> (*make)();
        double seconds;
    };
    for (const Case& c :
         {Case{GameSounds::ButtonClick, 0.06}, Case{GameSounds::SprayHiss, 1.0},
          Case{GameSounds::BucketChime, 0.7}, Case{GameSounds::CarCrash, 1.4},
          Case{GameSounds::PartDone, 0.6}, Case{GameSounds::WinJingle, 1.8},
          Case{GameSounds::FailSting, 1.3}, Case{GameSounds::BackgroundTune, 8.0}}) {
        const auto clip = c.make();
        EXPECT_NEAR(clip->length(), c.seconds, 1e-6) << clip->name;
        float peak = 0;
        double energy = 0;
        for (float v : clip->Samples()) {
            // A NaN would slip past the peak check, since std::max keeps the old peak when the
            // comparison is false.
            ASSERT_TRUE(std::isfinite(v)) << clip->name;
            peak = std::max(peak, std::fabs(v));
            energy += static_cast<double>(v) * v;
        }
        EXPECT_LE(peak, 0.8f + 1e-6f) << clip->name;
        // RMS catches near silence that a peak hides: one 0.8 sample among 10,000 zeros gives
        // 0.008 and fails.
        EXPECT_GT(std::sqrt(energy / static_cast<double>(clip->Samples().size())), 0.01)
            << clip->name;
        EXPECT_EQ(c.make()->Samples(), clip->Samples()) << clip->name;
    }
}

TEST(GameSoundsTest, LoopingClipsJoinWithoutAJump) {
    // The list holds the shared pointers for the whole loop, so the sample reference stays valid.
    for (const auto& clip : {GameSounds::SprayHiss(), GameSounds::BackgroundTune()}) {
        const auto& s = clip->Samples();
        float largestStep = 0;
        for (std::size_t i = 1; i < s.size(); ++i)
            largestStep = std::max(largestStep, std::fabs(s[i] - s[i - 1]));
        // The seam from the last sample to the first is no bigger than any step inside.
        EXPECT_LE(std::fabs(s.front() - s.back()), largestStep) << clip->name;
    }
}

}  // namespace
}  // namespace scenes
