/*
 * Checks double-click timing and two-finger pinch reporting by stepping the engine a known number
 * of frames. The double-click tests call the component's click handler directly, and a listener
 * records each double tap. The pinch tests queue finger events on a fake platform module, which
 * passes them to Input as the frame begins; PinchZoom then raises start, move and end events,
 * which listeners log by name together with a copy of their data. Both fixtures build on
 * EngineFixture, whose Frames call moves time on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "support/EngineFixture.h"
#include "toolkit/touch/DoubleClickUI.h"
#include "toolkit/touch/PinchZoom.h"

namespace {

using engine::Input;
using engine::PointerPhase;
using engine::TouchPhase;
using engine::Vector2;

class DoubleClickUITest : public testing_support::EngineFixture {
protected:
    DoubleClickUITest() : tap(Make("Tap").AddComponent<DoubleClickUI>()) {
        tap.onDoubleTap.AddListener(
            [this](DoubleClickUI&) { doubles.push_back(engine.time().frameCount); });
        Frames(1);
    }
    // Runs the frames first and clicks afterwards, so the argument is the gap since the previous
    // click. The handler is called directly with empty event data, so no pointer press or raycast
    // takes part.
    void ClickAfter(int frames) {
        Frames(frames);
        tap.OnPointerClick({});
    }

    DoubleClickUI& tap;
    std::vector<std::int64_t> doubles;
};

TEST_F(DoubleClickUITest, TheSecondClickCountsFromATenthToAFifthOfASecondBothIncluded) {
    struct Case {
        int gapFrames;  // at 60 fps
        bool doubleTap;
    };
    // At 60 fps, 6 frames are 0.1 s and 12 are 0.2 s, the two accepted limits. The neighbours 5
    // (about 0.083 s) and 13 (about 0.217 s) fall just outside.
    for (const Case c : {Case{3, false}, Case{5, false}, Case{6, true}, Case{9, true},
                         Case{12, true}, Case{13, false}}) {
        tap.ResetValues();
        doubles.clear();
        ClickAfter(1);
        ClickAfter(c.gapFrames);
        EXPECT_EQ(doubles.size(), c.doubleTap ? 1u : 0u) << c.gapFrames << " frames apart";
        // A completed pair sets the count back to 0, while a rejected second click stays counted
        // as a new first one.
        EXPECT_EQ(tap.tapCount, c.doubleTap ? 0 : 1);
    }
}

TEST_F(DoubleClickUITest, AClickOutsideTheWindowStartsANewPair) {
    ClickAfter(1);
    ClickAfter(30);  // too late: the new first click
    ClickAfter(9);
    EXPECT_EQ(doubles.size(), 1u);
    // The finished pair left nothing pending, so this click opens a new one although it comes a
    // single frame later.
    ClickAfter(1);
    ClickAfter(2);  // too soon: again a new first click
    ClickAfter(6);
    EXPECT_EQ(doubles.size(), 2u);
}

TEST_F(DoubleClickUITest, DisablingForgetsTheFirstClick) {
    ClickAfter(1);
    tap.SetEnabled(false);
    tap.SetEnabled(true);
    // Nine frames are 0.15 s, inside the window, so a remembered first click would give a double
    // tap here.
    ClickAfter(9);
    EXPECT_TRUE(doubles.empty());
    EXPECT_EQ(tap.tapCount, 1);
}

// Reports this frame's pointer events after Input has begun the frame, like a platform.
class FakePlatform : public engine::EngineModule {
public:
    void BeginFrame(engine::Engine&) override {
        // The queue is moved to a local before it runs, so each report is delivered in one frame
        // only, and a report that queued another would not disturb this loop.
        auto now = std::move(queue);
        queue.clear();
        for (auto& report : now) report();
    }
    std::vector<std::function<void()>> queue;
};

class PinchZoomTest : public testing_support::EngineFixture {
protected:
    PinchZoomTest()
        : input(engine.AddModule(std::make_unique<Input>(engine))),
          platform(engine.AddModule(std::make_unique<FakePlatform>())),
          pinch(Make("Pinch").AddComponent<PinchZoom>()) {
        // Builds one listener per event kind. The data is copied, so it can still be checked after
        // the event has returned.
        const auto record = [this](const char* kind) {
            return [this, kind](const PinchZoomData& d) {
                log.push_back(std::string(kind));
                data.push_back(d);
            };
        };
        pinch.onPinchZoomStarEvent.AddListener(record("start"));
        pinch.onPinchZoomEvent.AddListener(record("move"));
        pinch.onPinchZoomEndEvent.AddListener(record("end"));
    }
    // One frame with these (finger, phase, position) events.
    void Frame(std::vector<std::tuple<int, PointerPhase, Vector2>> events = {}) {
        // Captured by value because the reports run inside Frames(1), when the loop variables are
        // gone.
        for (auto [finger, phase, at] : events)
            platform.queue.push_back(
                [this, finger, phase, at] { input.AddPointerEvent(finger, phase, at); });
        Frames(1);
    }
    // Empties the log as it returns it, so each check sees only the events since the last call;
    // data keeps growing.
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    // Members are initialised in declaration order, so Input is added before FakePlatform, whose
    // reports need Input's frame to have begun.
    Input& input;
    FakePlatform& platform;
    PinchZoom& pinch;
    std::vector<std::string> log;
    std::vector<PinchZoomData> data;
};

TEST_F(PinchZoomTest, StartMoveAndEndCarryWhereTheFingersWentDownAndWhereTheyAre) {
    Frame({{1, PointerPhase::Down, {100, 100}}});
    EXPECT_TRUE(TakeLog().empty());  // one finger is no pinch
    Frame({{2, PointerPhase::Down, {300, 300}}});
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"start"}));
    Frame();
    EXPECT_TRUE(TakeLog().empty());  // nothing moved
    Frame({{1, PointerPhase::Move, {80, 90}}, {2, PointerPhase::Move, {320, 330}}});
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"move"}));
    // A reference into the vector, good only until the next event is appended and may reallocate
    // it.
    const PinchZoomData& moved = data.back();
    EXPECT_EQ(moved.initialPosition1, (Vector2{100, 100}));
    EXPECT_EQ(moved.initialPosition2, (Vector2{300, 300}));
    EXPECT_EQ(moved.currentPosition1, (Vector2{80, 90}));
    EXPECT_EQ(moved.currentPosition2, (Vector2{320, 330}));
    EXPECT_EQ(moved.t1.phase, TouchPhase::Moved);

    Frame({{2, PointerPhase::Up, {320, 330}}});
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"end"}));
    EXPECT_FALSE(pinch.InitialEvent);
    Frame();  // the lifted finger is gone
    // Finger 1 is still down, so this press alone makes a pair again, and the new start position
    // replaces {300, 300}.
    Frame({{2, PointerPhase::Down, {250, 250}}});
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"start"}));
    EXPECT_EQ(data.back().initialPosition2, (Vector2{250, 250}));
}

TEST_F(PinchZoomTest, AllThreeEventsCanComeInOneFrameInOrder) {
    Frame({{1, PointerPhase::Down, {10, 10}},
           {2, PointerPhase::Down, {50, 50}},
           {3, PointerPhase::Down, {90, 90}}});
    // Lifting finger 2 ends the first pinch while 1 and 3 stay down; the log below covers both
    // frames.
    Frame({{2, PointerPhase::Up, {50, 50}}});
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"start", "end"}));
    // Fingers 1 and 3 are now the pair: one moves and the other lifts in the same frame.
    Frame({{1, PointerPhase::Move, {12, 10}}, {3, PointerPhase::Up, {90, 90}}});
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"start", "move", "end"}));
    // Two entries from the first pinch and three from the second, so index 3 is the move and index
    // 4 the end.
    ASSERT_EQ(data.size(), 5u);
    EXPECT_EQ(data[3].currentPosition1, (Vector2{12, 10}));
    EXPECT_EQ(data[4].t2.phase, TouchPhase::Ended);
}

TEST_F(PinchZoomTest, ACancelledFingerEndsThePinchWithoutAnEndEvent) {
    Frame({{1, PointerPhase::Down, {10, 10}}, {2, PointerPhase::Down, {50, 50}}});
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"start"}));
    Frame({{2, PointerPhase::Cancel, {50, 50}}});
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_FALSE(pinch.InitialEvent);
    Frame();
    // Finger 1 never lifted, so a fresh start here shows that the cancel really cleared the pinch
    // state.
    Frame({{2, PointerPhase::Down, {40, 40}}});
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"start"}));
}

}  // namespace
