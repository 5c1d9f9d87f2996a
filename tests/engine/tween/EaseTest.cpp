#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

struct CurveCase {
    Ease ease;
    float half;  // value at t = 0.5
};

// Mid-points of the closed forms; the ends are checked exactly for every curve.
const CurveCase kCases[] = {
    {Ease::Linear, 0.5f},     {Ease::InQuad, 0.25f},        {Ease::OutQuad, 0.75f},
    {Ease::InOutQuad, 0.5f},  {Ease::InCubic, 0.125f},      {Ease::OutCubic, 0.875f},
    {Ease::InOutCubic, 0.5f}, {Ease::InSine, 0.29289f},     {Ease::OutSine, 0.70711f},
    {Ease::InOutSine, 0.5f},  {Ease::InExpo, 0.03125f},     {Ease::OutExpo, 0.96875f},
    {Ease::InOutExpo, 0.5f},  {Ease::InBack, -0.08770f},    {Ease::OutBack, 1.08770f},
    {Ease::InOutBack, 0.5f},  {Ease::OutElastic, 1.01563f}, {Ease::OutBounce, 0.765625f},
};

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndHasItsShape) {
    static_assert(std::size(kCases) == kEaseCount, "a curve without a case");
    for (const CurveCase& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_EQ(Evaluate(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(c.ease, 1.0f), 1.0f);
        // Outside the pass the ends hold, so overshooting curves never run past them.
        EXPECT_EQ(Evaluate(c.ease, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(c.ease, 1.5f), 1.0f);
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.half, 1e-4f);
        // Continuous near the ends: no jump onto the pinned values.
        EXPECT_NEAR(Evaluate(c.ease, 1e-4f), 0.0f, 0.02f);
        EXPECT_NEAR(Evaluate(c.ease, 1.0f - 1e-4f), 1.0f, 0.02f);
    }
}

TEST(EaseTest, BackCurvesOvershootAndInOutBackIsSymmetric) {
    float lowest = 1, highest = 0;
    for (int i = 1; i < 100; ++i) {
        const float t = static_cast<float>(i) / 100.0f;
        lowest = std::min(lowest, Evaluate(Ease::InOutBack, t));
        highest = std::max(highest, Evaluate(Ease::InOutBack, t));
        EXPECT_NEAR(Evaluate(Ease::InOutBack, t), 1.0f - Evaluate(Ease::InOutBack, 1.0f - t),
                    1e-5f);
    }
    EXPECT_LT(lowest, -0.05f);
    EXPECT_GT(highest, 1.05f);
}

}  // namespace
}  // namespace engine
