/*
 * Checks tweens from creation to their end: timing, end values, loops, delays, cancelling, lost
 * targets, time scale and shakes. A test makes a tween through the Tween functions, chains
 * settings and callbacks onto it, then steps frames of 1/60 s. A tween takes its first step in the
 * frame after it was made, so one made after frame n with a duration of k frames completes in
 * frame n + k. Completions go into a shared journal with their frame number, which lets one
 * comparison cover order, timing and the absence of further calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/random/Random.h"
#include "engine/tween/ColorTarget.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using testing_support::EngineFixture;

// A component that shows a colour, standing in for a UI image or label.
class Swatch : public Component, public ColorTarget {
public:
    Color GetColor() const override { return color_; }
    void SetColor(Color value) override { color_ = value; }

private:
    Color color_ = Color::white();
};

class TweenTest : public EngineFixture {
protected:
    TweenSystem& tweens() { return scene().System<TweenSystem>(); }
    std::int64_t frame() const { return engine.time().frameCount; }
    // Appends "what@frame" to the journal.
    std::function<void()> Note(std::string what) {
        // Copies the text into the callback but reads the frame number when the callback runs, so
        // the entry shows the completion frame and not the frame of creation.
        return [this, what] { journal.push_back(what + "@" + std::to_string(frame())); };
    }

    std::vector<std::string> journal;
};

// --- Timing and end values -----------------------------------------------------------------------

TEST_F(TweenTest, MoveEndsExactlyOnItsTargetAfterItsDurationLikeARoutineWait) {
    Transform& t = Make("mover").transform();
    t.SetPosition({1, 2, 3});
    Frames(1);
    Tween::Move(t, {4, -2, 9}, 1.0f).SetEase(Ease::OutBack).OnComplete(Note("done"));
    Frames(59);
    EXPECT_TRUE(journal.empty());
    // OutBack runs past its target before settling, so one frame before the end the position is
    // still off, and only the last step lands exactly on it.
    EXPECT_NE(t.position(), Vector3(4, -2, 9));
    Frames(1);
    // Made after frame 1, it steps from frame 2 on: 60 frames of 1/60 s end at frame 61,
    // the frame in which a one-second routine wait started at the same moment resumes.
    EXPECT_EQ(journal, (std::vector<std::string>{"done@61"}));
    EXPECT_EQ(t.position(), Vector3(4, -2, 9));
    Frames(5);
    EXPECT_EQ(journal.size(), 1u);
    EXPECT_EQ(tweens().ActiveCount(), 0);
}

TEST_F(TweenTest, EachTargetKindDrivesOnlyWhatItNames) {
    GameObject& parent = Make("parent");
    parent.transform().SetPosition({10, 0, 0});
    Transform& t = Make("child", &parent.transform()).transform();
    t.SetLocalPosition({1, 2, 3});
    Swatch& swatch = Make("swatch").AddComponent<Swatch>();
    swatch.SetColor({0.2f, 0.4f, 0.6f, 1.0f});

    // These tweens run side by side, three on one transform and one on the swatch, and each must
    // leave alone what the others drive.
    Tween::MoveLocalX(t, 5, 0.5f);
    Tween::Scale(t, {2, 3, 4}, 0.5f);
    Tween::Rotate(t, {0, 0, 90}, 0.5f);
    Tween::Alpha(swatch, 0.25f, 0.5f);
    Frames(30);
    EXPECT_EQ(t.localPosition(), Vector3(5, 2, 3));  // y and z untouched
    EXPECT_EQ(t.localScale(), Vector3(2, 3, 4));
    EXPECT_NEAR(t.localEulerAngles().z, 90, 1e-3f);
    EXPECT_EQ(swatch.GetColor(), Color(0.2f, 0.4f, 0.6f, 0.25f));

    Tween::MoveY(t, 7, 0.5f);  // world axis, under a moved parent
    Tween::ColorTo(swatch, Color::red(), 0.5f);
    Frames(30);
    // The parent sits at x = 10 and the child's local x was left at 5, so world x stays 15 while
    // only y moves. The tolerance allows for the conversion between world and local space.
    EXPECT_NEAR(t.position().x, 15, 1e-5f);
    EXPECT_NEAR(t.position().y, 7, 1e-5f);
    EXPECT_EQ(swatch.GetColor(), Color::red());
}

TEST_F(TweenTest, RotateInterpolatesAnglesSoHalfTurnToFullTurnPassesThreeQuarters) {
    Transform& t = Make("dial").transform();
    t.SetLocalEulerAngles({0, 0, 180});
    Tween::Rotate(t, {0, 0, 360}, 1.0f);
    Frames(30);
    // Halfway through, 180 + 0.5 * 180 = 270.
    EXPECT_NEAR(t.localEulerAngles().z, 270, 0.01f);
    Frames(30);
    // Compares rotations instead of angles, because a full turn is the same pose as no turn and
    // may read back as 0.
    EXPECT_NEAR(Quaternion::Angle(t.localRotation(), Quaternion::identity()), 0, 0.01f);
}

TEST_F(TweenTest, ValueTweensHandEveryStepToTheirSetterAndEndOnTheEndValue) {
    std::vector<float> floats;
    Vector2 v2;
    Vector3 v3;
    Color c;
    Tween::Value(scene(), 0.0f, 1.1f, 0.1f, [&](float v) { floats.push_back(v); });
    Tween::Value(scene(), Vector2(0, 0), Vector2(2, -2), 0.1f, [&](Vector2 v) { v2 = v; });
    Tween::Value(scene(), Vector3(1, 1, 1), Vector3(0, 5, 1), 0.1f, [&](Vector3 v) { v3 = v; });
    Tween::Value(scene(), Color::black(), Color::clear(), 0.1f, [&](Color v) { c = v; });
    Frames(10);
    // Stops on a wrong count, since the next lines index into the list. The first value is one
    // sixth of 1.1, about 0.183.
    ASSERT_EQ(floats.size(), 6u);  // 0.1 s of 1/60 s frames
    EXPECT_NEAR(floats[0], 1.1f / 6, 1e-5f);
    // Compared exactly: the last step must hand over the end value itself, not a sum with rounding
    // in it.
    EXPECT_EQ(floats.back(), 1.1f);
    EXPECT_EQ(v2, Vector2(2, -2));
    EXPECT_EQ(v3, Vector3(0, 5, 1));
    EXPECT_EQ(c, Color::clear());
}

// --- Loops and completion order ----------------------------------------------------------------

TEST_F(TweenTest, PingPongCountsPassesAndEndsWhereItsLastPassEnds) {
    struct Case {
        int loops;
        float endScale;
        int reversals;
    };
    // A count of 4 is out and back twice; 1 is a plain tween; odd counts end out.
    for (const Case& c : {Case{4, 1.0f, 3}, Case{2, 1.0f, 1}, Case{3, 1.3f, 2}, Case{1, 1.3f, 0}}) {
        SCOPED_TRACE(c.loops);
        journal.clear();
        Transform& t = Make("pulse").transform();
        std::vector<float> progress;
        // The cases share one running clock, so each expected completion counts from the frame in
        // which its own tween was made.
        const std::int64_t start = frame();
        Tween::Scale(t, {1.3f, 1.3f, 1}, 0.2f)
            .SetLoops(c.loops, LoopType::PingPong)
            .OnUpdate([&](float e) { progress.push_back(e); })
            .OnComplete(Note("done"));
        // A pass of 0.2 s is 12 frames, so 4 passes complete 48 frames after the start. The 3
        // extra frames would reveal a late or repeated completion, and they let the tween finish
        // before the progress list it writes to goes out of scope.
        Frames(12 * c.loops + 3);
        EXPECT_EQ(journal,
                  (std::vector<std::string>{"done@" + std::to_string(start + 12 * c.loops)}));
        EXPECT_EQ(t.localScale(), Vector3(c.endScale, c.endScale, 1));
        int reversals = 0;
        // Two neighbouring differences with opposite signs give a negative product, which marks a
        // turn. It takes three values, so the index starts at 2; four passes turn three times.
        for (std::size_t i = 2; i < progress.size(); ++i)
            if ((progress[i] - progress[i - 1]) * (progress[i - 1] - progress[i - 2]) < 0)
                ++reversals;
        EXPECT_EQ(reversals, c.reversals);
    }
}

TEST_F(TweenTest, RestartLoopsBeginEachPassAgainAndEndlessLoopsNeverComplete) {
    std::vector<float> values;
    Tween::Value(scene(), 0.0f, 1.0f, 0.05f, [&](float v) { values.push_back(v); })
        .SetLoops(3)
        .OnComplete(Note("restart-done"));
    const TweenId forever = Tween::Value(scene(), 0.0f, 1.0f, 0.05f, [](float) {})
                                .SetLoops(-1, LoopType::PingPong)
                                .OnComplete(Note("never"));
    Frames(600);
    // 3 steps per pass; each new pass starts again near 0.
    ASSERT_EQ(values.size(), 9u);
    EXPECT_NEAR(values[2], 0.0f, 1e-5f);  // the step that ends a pass shows the next start
    EXPECT_NEAR(values[5], 0.0f, 1e-5f);
    EXPECT_EQ(values.back(), 1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"restart-done@9"}));
    // After 600 frames, or 10 s, this tween has made about 200 passes and is still active, and the
    // journal holds no entry from it.
    EXPECT_TRUE(tweens().IsActive(forever));
}

TEST_F(TweenTest, TweensCompleteInTheOrderTheyWereMadeWhateverSlotTheyReuse) {
    // Two finished tweens leave two free slots, handed out in the reverse order.
    Tween::Value(scene(), 0.0f, 1.0f, 0.0f, [](float) {});
    Tween::Value(scene(), 0.0f, 1.0f, 0.0f, [](float) {});
    Frames(1);
    // Both zero-length tweens ended in frame 1, yet their slots stay in the pool. The two tweens
    // made next must fit into them, which the same size at the end confirms.
    ASSERT_EQ(tweens().PoolSize(), 2u);
    Tween::Value(scene(), 0.0f, 1.0f, 0.1f, [&](float v) {
        if (v == 1.0f) journal.push_back("first:last-step");
    }).OnComplete(Note("first"));
    Tween::Value(scene(), 0.0f, 1.0f, 0.1f, [](float) {}).OnComplete(Note("second"));
    Frames(6);
    EXPECT_EQ(tweens().PoolSize(), 2u);
    // The setter gets its end value before the tween's own completion runs, and the first tween
    // completes before the second. Made after frame 1, both take 6 frames and end in frame 7.
    EXPECT_EQ(journal, (std::vector<std::string>{"first:last-step", "first@7", "second@7"}));
}

TEST_F(TweenTest, ATweenStartedByACompletionJoinsTheNextFrame) {
    Transform& t = Make("chain").transform();
    Tween::MoveLocalX(t, 1, 0.1f).OnComplete([&] {
        journal.push_back("leg1@" + std::to_string(frame()));
        // Made inside the completion of frame 6, the second leg takes its first step in frame 7
        // and its sixth in frame 12. Had it stepped at once, it would end in frame 11.
        Tween::MoveLocalX(t, 0, 0.1f).OnComplete(Note("leg2"));
    });
    Frames(20);
    EXPECT_EQ(journal, (std::vector<std::string>{"leg1@6", "leg2@12"}));
    EXPECT_EQ(t.localPosition().x, 0);
}

// --- Delay and start values
// ------------------------------------------------------------------------

TEST_F(TweenTest, DelayHoldsTheTweenAndItsStartValueIsReadWhenTheDelayEnds) {
    Transform& car = Make("car").transform();
    std::vector<float> seen;
    Tween::MoveLocalX(car, 10, 0.5f)
        .SetDelay(0.5f)
        .OnUpdate([&](float e) { seen.push_back(e); })
        .OnComplete(Note("arrived"));
    Frames(10);
    car.SetLocalPosition({-10, 1, 2});  // moved while waiting: the tween starts from here
    Frames(19);
    // No update callback runs during the delay, and the position set by hand is left alone.
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(car.localPosition(), Vector3(-10, 1, 2));
    Frames(1);  // the delay ends in frame 30: the tween begins at its start value
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(car.localPosition().x, -10, 1e-4f);
    Frames(1);
    // The tween covers 20 units, from -10 to 10, in 30 frames, so one step moves it by about 0.667
    // to -9.333. A start value read at creation would have been 0 instead.
    EXPECT_NEAR(car.localPosition().x, -10 + 20.0f / 30, 1e-4f);
    Frames(29);
    // 30 frames of delay and 30 of movement end in frame 60.
    EXPECT_EQ(journal, (std::vector<std::string>{"arrived@60"}));
    EXPECT_EQ(car.localPosition(), Vector3(10, 1, 2));
}

// --- Cancelling and lost targets ---------------------------------------------------------------

TEST_F(TweenTest, CancelByIdEndsTheTweenWithoutCallbacks) {
    int updates = 0;
    const TweenId id = Tween::Value(scene(), 0.0f, 1.0f, 1.0f, [](float) {
                       }).OnUpdate([&](float) {
                             ++updates;
                         }).OnComplete(Note("done"));
    Frames(5);
    EXPECT_TRUE(tweens().IsActive(id));
    // The result tells whether a tween was ended: true for this first call, then false for the
    // same id again and for id 0, which names no tween.
    EXPECT_TRUE(Tween::Cancel(scene(), id));
    EXPECT_FALSE(tweens().IsActive(id));
    EXPECT_FALSE(Tween::Cancel(scene(), id));
    EXPECT_FALSE(Tween::Cancel(scene(), 0));
    Frames(100);
    EXPECT_EQ(updates, 5);
    EXPECT_TRUE(journal.empty());
}

TEST_F(TweenTest, ATweenMayCancelItselfFromItsUpdate) {
    // Declared before the tween so that the callback can capture it by reference. The assignment
    // happens before the first step, so the callback sees the real id.
    TweenId id = 0;
    int updates = 0;
    id = Tween::Value(scene(), 0.0f, 1.0f, 0.1f, [](float) {})
             .OnUpdate([&](float) {
                 // Cancelling in the middle of the tween's own step must be allowed. The step
                 // count stays at 2 of the 6 due, and no completion follows.
                 if (++updates == 2) tweens().Cancel(id);
             })
             .OnComplete(Note("done"));
    Frames(20);
    EXPECT_EQ(updates, 2);
    EXPECT_TRUE(journal.empty());
}

TEST_F(TweenTest, CancelByGameObjectEndsTheTweensOfItsComponentsOnly) {
    GameObject& marker = Make("marker");
    GameObject& other = Make("other");
    Swatch& swatch = marker.AddComponent<Swatch>();
    Tween::MoveY(marker.transform(), 0.5f, 0.5f).SetLoops(-1, LoopType::PingPong);
    Tween::Alpha(swatch, 0, 1).OnComplete(Note("alpha"));
    // A value tween has no target to be found by; only the owner set here ties it to the object.
    Tween::Value(scene(), 0.0f, 1.0f, 1.0f, [](float) {})
        .SetOwner(marker)
        .OnComplete(Note("owned"));
    Tween::Value(scene(), 0.0f, 1.0f, 1.0f, [](float) {})
        .SetOwner(swatch)
        .OnComplete(Note("owned-by-swatch"));
    const TweenId kept = Tween::MoveY(other.transform(), 1, 1).OnComplete(Note("other"));
    Frames(1);
    EXPECT_TRUE(tweens().IsTweening(marker));
    // The four are the move of the transform, the alpha of the swatch and the two value tweens,
    // one owned by the object and one by its component.
    EXPECT_EQ(Tween::Cancel(marker), 4);
    EXPECT_FALSE(tweens().IsTweening(marker));
    EXPECT_TRUE(tweens().IsActive(kept));
    Frames(70);
    EXPECT_EQ(journal, (std::vector<std::string>{"other@60"}));
}

TEST_F(TweenTest, ADestroyedTargetEndsItsTweensQuietly) {
    GameObject& doomed = Make("doomed");
    Swatch& swatch = Make("label").AddComponent<Swatch>();
    GameObject& owner = Make("owner");
    int updates = 0;
    Tween::Move(doomed.transform(), {5, 5, 5}, 1)
        .OnUpdate([&](float) { ++updates; })
        .OnComplete(Note("move"));
    Tween::Alpha(swatch, 0, 1).OnComplete(Note("alpha"));
    Tween::Value(scene(), 0.0f, 1.0f, 1.0f, [&](float) { ++updates; })
        .SetOwner(owner)
        .OnComplete(Note("value"));
    Frames(10);
    // Two of the three tweens count their updates, so 10 frames give 20, and the frame that
    // carries out the destruction adds 2 more.
    EXPECT_EQ(updates, 20);
    scene().Destroy(doomed);
    scene().Destroy(swatch);
    scene().Destroy(owner);
    Frames(1);  // destroyed at the end of this frame: its tween phase still ran
    EXPECT_EQ(updates, 22);
    Frames(100);
    // The tweens had a second to run and 100 more frames pass, so a tween that ignored its lost
    // target or owner would have updated or completed by now.
    EXPECT_EQ(updates, 22);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(tweens().ActiveCount(), 0);
}

// --- Zero durations and time scale -------------------------------------------------------------

TEST_F(TweenTest, ZeroDurationCompletesOnItsFirstStepWithTheEndValueAndCallbacksOnce) {
    Transform& t = Make("snap").transform();
    int updates = 0;
    Tween::MoveLocal(t, {1, 2, 3}, 0).OnUpdate([&](float) { ++updates; }).OnComplete(Note("moved"));
    // The delay still applies to a zero-length tween: 0.1 s is 6 frames, so it snaps and completes
    // in frame 6.
    Tween::Scale(t, {2, 2, 2}, 0).SetDelay(0.1f).OnComplete(Note("scaled"));
    float value = -1;
    // Two ping-pong passes of no length collapse into one step, which must show where the last
    // pass ends, the start value 3, and not 7.
    Tween::Value(scene(), 3.0f, 7.0f, 0, [&](float v) {
        value = v;
    }).SetLoops(2, LoopType::PingPong);
    EXPECT_EQ(t.localPosition(), Vector3::zero());  // nothing before the first step
    Frames(1);
    EXPECT_EQ(t.localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(value, 3.0f);  // out and back
    Frames(10);
    EXPECT_EQ(t.localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(journal, (std::vector<std::string>{"moved@1", "scaled@6"}));
    EXPECT_EQ(updates, 1);
}

TEST_F(TweenTest, AZeroDurationTweenAskedToLoopForEverRunsOnceWithAWarning) {
    LogCapture log;
    int updates = 0;
    Tween::Value(scene(), 0.0f, 1.0f, 0, [&](float) { ++updates; })
        .SetLoops(-1, LoopType::PingPong)
        .OnComplete(Note("done"));
    // Five frames, but one update, one warning and one completion: the endless loop is cut down to
    // a single pass.
    Frames(5);
    EXPECT_EQ(log.Count("zero duration cannot loop for ever", LogLevel::Warning), 1);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"done@1"}));
}

TEST_F(TweenTest, AVanishinglyShortEndlessLoopStaysInRange) {
    // Far more passes per frame than any counter holds.
    std::vector<float> values;
    Tween::Value(scene(), 2.0f, 4.0f, 1e-30f, [&](float v) {
        values.push_back(v);
    }).SetLoops(-1, LoopType::PingPong);
    // One frame of 1/60 s spans about 1.7e28 passes of 1e-30 s. The setter must still be called
    // once per frame with a value between the two ends.
    Frames(3);
    ASSERT_EQ(values.size(), 3u);
    for (float v : values) {
        // A NaN would fail this comparison as well, so the check also covers a broken pass
        // calculation.
        EXPECT_GE(v, 2.0f);
        EXPECT_LE(v, 4.0f);
    }
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    engine.time().timeScale = 0;
    float scaled = 0, unscaled = 0;
    Tween::Value(scene(), 0.0f, 1.0f, 0.5f, [&](float v) {
        scaled = v;
    }).OnComplete(Note("scaled"));
    Tween::Value(scene(), 0.0f, 1.0f, 0.5f, [&](float v) { unscaled = v; })
        .SetIgnoreTimeScale()
        .SetDelay(0.5f)
        .OnComplete(Note("unscaled"));
    Frames(60);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_EQ(unscaled, 1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"unscaled@60"}));
    engine.time().timeScale = 2;
    Frames(15);
    // At a time scale of 2 each frame counts 1/30 s, so the 0.5 s tween that stood still until
    // frame 60 needs 15 more frames.
    EXPECT_EQ(journal.back(), "scaled@75");
}

// --- Shake -------------------------------------------------------------------------------------

TEST_F(TweenTest, ShakeWobblesWithinItsStrengthAndEndsExactlyWhereItBegan) {
    Transform& t = Make("shaky").transform();
    t.SetLocalPosition({1, 1, 1});
    t.SetLocalEulerAngles({0, 0, 30});
    const Quaternion rest = t.localRotation();
    float farthest = 0;
    Tween::ShakePosition(t, 0.5f, {.strength = {0.2f, 0.1f, 0}}).OnUpdate([&](float) {
        const Vector3 d = t.localPosition() - Vector3(1, 1, 1);
        EXPECT_LE(std::fabs(d.x), 0.2f + 1e-5f);
        EXPECT_LE(std::fabs(d.y), 0.1f + 1e-5f);
        // A strength of 0 on an axis must leave it exactly untouched, so this needs no tolerance.
        EXPECT_EQ(d.z, 0);
        farthest = std::max(farthest, d.magnitude());
    });
    Tween::ShakeRotation(t, 0.5f, {.strength = {0, 0, 15}})
        .SetEase(Ease::InOutBack)
        .OnComplete(Note("still"));
    // Stops halfway through the 30 frames, where both shakes must have moved their target
    // noticeably; a shake that did nothing would pass the bounds above.
    Frames(15);
    EXPECT_GT(farthest, 0.02f);
    EXPECT_GT(Quaternion::Angle(t.localRotation(), rest), 0.5f);
    Frames(15);
    // The position returns exactly to its start, with no rounding left over from the offsets.
    EXPECT_EQ(t.localPosition(), Vector3(1, 1, 1));
    const Quaternion end = t.localRotation();
    EXPECT_NEAR(end.z, rest.z, 1e-6f);  // back on the rest pose (up to renormalising)
    EXPECT_NEAR(end.w, rest.w, 1e-6f);
    EXPECT_EQ(journal, (std::vector<std::string>{"still@30"}));
}

TEST_F(TweenTest, ShakeFollowsTheEngineRandomSource) {
    auto run = [this](std::uint64_t seed) {
        // Seeds before the shake is made, so that whatever the shake draws at creation also comes
        // from this seed.
        Random::InitState(seed);
        Transform& t = Make("shaky").transform();
        Tween::ShakePosition(t, 0.3f);
        // 7 of the 18 frames of a 0.3 s shake, so it is read while still moving. At its end it
        // would be back at rest and look the same for any seed.
        Frames(7);
        return t.localPosition();
    };
    const Vector3 a = run(42);
    EXPECT_EQ(run(42), a);
    EXPECT_NE(run(43), a);
}

}  // namespace
}  // namespace engine
