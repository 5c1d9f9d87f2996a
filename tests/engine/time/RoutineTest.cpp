/*
 * Checks how coroutines started on a component run, wait, nest and end, using a recorder component
 * that notes a name and a frame number at each mark. A test starts routines between frames, steps
 * the fixture a set number of frames and compares the marks, so order and timing are both pinned.
 * Frames are 1/60 s apart, which turns a wait into a countable number of them. The last test
 * stands apart from the scheduler and compares Euler angles with a product of axis rotations.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineScheduler.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using testing_support::EngineFixture;

// Runs routines and records the frame numbers at which they reach each mark.
class Runner : public Component {
public:
    std::vector<std::string> marks;

    // A started routine runs at once up to its first co_await, so "begin" bears the number of the
    // frame last run, not of the next one.
    Routine WaitSeconds(double s) {
        Mark("begin");
        co_await Seconds{s};
        Mark("end");
    }
    Routine FrameByFrame(int n) {
        for (int i = 0; i < n; ++i) {
            co_await NextFrame{};
            Mark("tick");
        }
    }
    Routine Child() {
        Mark("child-begin");
        co_await Seconds{0.5};
        Mark("child-end");
    }
    Routine Parent() {
        Mark("parent-begin");
        // The child runs up to its own wait within this step, and the parent goes on in the frame
        // in which the child ends. Started at frame 1, 0.5 s is 30 frames, so both marks read 31
        // and the NextFrame after them gives 32.
        co_await Child();
        Mark("parent-after-child");
        co_await NextFrame{};
        Mark("parent-end");
    }
    Routine Throws() {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    }
    Routine LogEveryFrame() {
        // The loop has no way out, so the routine ends only when it is stopped or dropped with its
        // owner. The wait inside hands control back on each pass.
        for (;;) {
            co_await NextFrame{};
            Debug::Log("routine tick");
        }
    }
    Routine Real(double s) {
        co_await RealSeconds{s};
        Mark("real");
    }

private:
    void Mark(const std::string& what) {
        marks.push_back(what + "@" + std::to_string(time().frameCount));
    }
};

class RoutineTest : public EngineFixture {
protected:
    // The base fixture is built before this member, so Make can be called here. The reference is
    // of no use once the component's destruction has been carried out.
    Runner& runner = Make("r").AddComponent<Runner>();
};

TEST_F(RoutineTest, SecondsWaitIsMeasuredOnTheVirtualClock) {
    Frames(1);  // frame 1: time = 1/60
    runner.StartCoroutine(runner.WaitSeconds(1.0));
    // The wait is due at 1/60 + 1 s = 61/60 s, the time of frame 61; the run goes one frame
    // further, to 62.
    Frames(61);
    // Started after frame 1; resumes in the first frame whose time is >= start + 1 s.
    EXPECT_EQ(runner.marks, (std::vector<std::string>{"begin@1", "end@61"}));
}

TEST_F(RoutineTest, ZeroWaitAndNextFrameResumeOnTheFollowingFrame) {
    Frames(1);
    runner.StartCoroutine(runner.WaitSeconds(std::nan("")));  // a NaN wait counts as 0
    runner.StartCoroutine(runner.FrameByFrame(2));
    Frames(3);
    // Routines due in the same frame resume in the order they were started, hence "end" before
    // "tick" in frame 2.
    EXPECT_EQ(runner.marks, (std::vector<std::string>{"begin@1", "end@2", "tick@2", "tick@3"}));
    runner.marks.clear();
    runner.StartCoroutine(runner.WaitSeconds(0));
    Frames(1);
    EXPECT_EQ(runner.marks, (std::vector<std::string>{"begin@4", "end@5"}));
}

TEST_F(RoutineTest, SubRoutineRunsToItsEndBeforeTheParentGoesOn) {
    Frames(1);
    runner.StartCoroutine(runner.Parent());
    Frames(40);
    EXPECT_EQ(runner.marks,
              (std::vector<std::string>{"parent-begin@1", "child-begin@1", "child-end@31",
                                        "parent-after-child@31", "parent-end@32"}));
}

TEST_F(RoutineTest, StopByHandleByNameAndAll) {
    Frames(1);
    auto h = runner.StartCoroutine(runner.FrameByFrame(100));
    runner.StartCoroutine(runner.FrameByFrame(100), "named");
    runner.StartCoroutine(runner.FrameByFrame(100), "other");
    EXPECT_EQ(scene().routines().Count(), 3u);
    runner.StopCoroutine(h);
    runner.StopCoroutine(std::string_view("named"));
    Frames(1);
    // Only "other" is left of the three, so one frame adds one tick.
    EXPECT_EQ(runner.marks.size(), 1u);
    runner.StopAllCoroutines();
    Frames(1);
    EXPECT_EQ(scene().routines().Count(), 0u);
    EXPECT_FALSE(scene().routines().IsRunning(h));
}

TEST_F(RoutineTest, DeactivationAndDestructionDropRoutinesMidWait) {
    Frames(1);
    runner.StartCoroutine(runner.Parent());
    runner.gameObject().SetActive(false);
    // No frame runs before this check: deactivation drops the routines at once.
    EXPECT_EQ(scene().routines().Count(), 0u);
    runner.gameObject().SetActive(true);
    runner.StartCoroutine(runner.WaitSeconds(5));
    scene().Destroy(runner.gameObject());
    Frames(400);
    EXPECT_EQ(scene().routines().Count(), 0u);
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutineWithAnError) {
    LogCapture capture;
    Frames(1);
    runner.StartCoroutine(runner.Throws());
    runner.StartCoroutine(runner.FrameByFrame(3));
    Frames(4);
    EXPECT_TRUE(capture.Contains("boom", LogLevel::Error));
    EXPECT_EQ(runner.marks.size(), 3u);
}

// Ended routines leave their entries and frames to the next ones: a routine started in
// their place belongs to its own owner and name, keeps its own locals and runs after the
// routines that were already running.
TEST_F(RoutineTest, RoutinesStartedWhereOthersEndedKeepTheirOwnOwnerNameAndLocals) {
    Runner& other = Make("other").AddComponent<Runner>();
    Frames(1);
    runner.StartCoroutine(runner.FrameByFrame(1), "short");
    runner.StartCoroutine(runner.FrameByFrame(1), "short");
    runner.StartCoroutine(runner.WaitSeconds(10), "long");
    Frames(2);  // both short ones have ended
    other.StartCoroutine(other.FrameByFrame(3), "short");
    other.StartCoroutine(other.Parent());
    runner.StopCoroutine(std::string_view("short"));  // none of its own is left
    scene().Destroy(runner.gameObject());
    Frames(40);
    // Started at frame 3, the ticks fall in 4, 5 and 6, and the child's 30 frames end at 33.
    EXPECT_EQ(other.marks, (std::vector<std::string>{"parent-begin@3", "child-begin@3", "tick@4",
                                                     "tick@5", "tick@6", "child-end@33",
                                                     "parent-after-child@33", "parent-end@34"}));
    EXPECT_EQ(scene().routines().Count(), 0u);
}

TEST_F(RoutineTest, RealSecondsIgnoreTimeScale) {
    // The virtual clock stands still at scale 0, so the Seconds wait begins but never falls due,
    // while the real clock reaches 0.5 s after 30 frames.
    engine.time().timeScale = 0;
    Frames(1);
    runner.StartCoroutine(runner.Real(0.5));
    runner.StartCoroutine(runner.WaitSeconds(0.5));
    Frames(31);
    EXPECT_EQ(runner.marks, (std::vector<std::string>{"begin@1", "real@31"}));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(RoutineTest, ObjectQueuedForDestructionResumesNoMore) {
    LogCapture capture;
    Frames(1);
    runner.StartCoroutine(runner.LogEveryFrame());
    Frames(1);
    EXPECT_EQ(capture.Count("routine tick"), 1);
    scene().Destroy(runner.gameObject());
    Frames(1);  // the destroy was queued before this frame's routine step
    EXPECT_EQ(capture.Count("routine tick"), 1);
    EXPECT_EQ(scene().routines().Count(), 0u);
}

TEST(QuaternionTest, EulerMatchesTheProductOfAxisRotations) {
    for (const Vector3 e :
         {Vector3{0, 0, 0}, Vector3{30, 45, 10}, Vector3{-80, 200, 33}, Vector3{90, 0, 0}}) {
        // Rotations do not commute, so the order y, x, z is part of what is checked. A pitch of 90
        // is the special case where the y and z turns share one axis.
        const Quaternion expected = Quaternion::AngleAxis(e.y, Vector3::up()) *
                                    Quaternion::AngleAxis(e.x, Vector3::right()) *
                                    Quaternion::AngleAxis(e.z, Vector3::forward());
        const Quaternion q = Quaternion::Euler(e);
        // A quaternion and its negative are the same rotation, so the sign of the dot product is
        // ignored.
        EXPECT_NEAR(std::fabs(Quaternion::Dot(q, expected)), 1.0f, 1e-6f);
    }
}

}  // namespace
}  // namespace engine
