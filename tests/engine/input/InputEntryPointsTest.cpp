// Input driven the way any platform layer drives it: through its entry points only, with no
// platform header in sight (this file must not include SDL).
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "support/EngineFixture.h"
#include "support/TempDirectory.h"

namespace engine {
namespace {

// Stands in for a platform module: reports this frame's events after Input has begun it.
class FakePlatform : public EngineModule {
public:
    // Takes the queue over before running it, so a report that queues another one adds to the next
    // frame and does not disturb this loop. The clear is needed because a moved-from vector has no
    // promised contents.
    void BeginFrame(Engine&) override {
        auto now = std::move(queue);
        queue.clear();
        for (auto& report : now) report();
    }
    std::vector<std::function<void()>> queue;
};

class InputEntryPointsTest : public testing_support::EngineFixture {
protected:
    // Input is added before the platform so that it begins each frame first. The members are
    // declared in that order too, and it is the declaration order that decides which is
    // initialised first.
    InputEntryPointsTest()
        : input(engine.AddModule(std::make_unique<Input>(engine))),
          platform(engine.AddModule(std::make_unique<FakePlatform>())) {}
    // Runs one frame with these events reported in it.
    void Frame(std::vector<std::function<void()>> events = {}) {
        // Replaces whatever was queued, so a call without events is a frame in which the platform
        // reports nothing.
        platform.queue = std::move(events);
        Frames(1);
    }

    Input& input;
    FakePlatform& platform;
};

TEST_F(InputEntryPointsTest, PointerIdsAndPhasesMakeTheMouseAndTheFingers) {
    // The platform's ids can be large or negative. Touches show small finger numbers instead,
    // given in the order the fingers went down: 900001 becomes 0 and -42 becomes 1.
    constexpr std::int64_t kFingerA = 900001, kFingerB = -42;  // whatever the platform numbers
    Frame({[&] {
               input.AddPointerEvent(Input::kMousePointerId, PointerPhase::Down, {100, 800}, 1);
           },
           [&] {
               input.AddPointerEvent(kFingerA, PointerPhase::Down, {10, 20});
           },
           [&] {
               input.AddPointerEvent(kFingerB, PointerPhase::Down, {30, 40});
           }});
    EXPECT_TRUE(input.GetMouseButtonDown(1));
    EXPECT_FALSE(input.GetMouseButton(0)) << "only the right button went down";
    EXPECT_EQ(input.mousePosition(), (Vector2{100, 800}));
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.touches()[0].fingerId, 0);
    EXPECT_EQ(input.touches()[1].fingerId, 1);
    EXPECT_EQ(input.touches()[1].position, (Vector2{30, 40}));

    // A lift in the frame of the touch is seen the frame after; a cancel ends with no click.
    Frame({[&] {
               input.AddPointerEvent(kFingerA, PointerPhase::Move, {15, 20});
           },
           [&] {
               input.AddPointerEvent(kFingerB, PointerPhase::Cancel, {30, 40});
           },
           [&] {
               input.AddPointerEvent(Input::kMousePointerId, PointerPhase::Move, {120, 790});
           }});
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Moved);
    // The delta is the move since the last frame: from x 10 to 15 for the finger, and from (100,
    // 800) to (120, 790) for the mouse below.
    EXPECT_EQ(input.touches()[0].deltaPosition, (Vector2{5, 0}));
    EXPECT_EQ(input.touches()[1].phase, TouchPhase::Canceled);
    // The mouse comes first and the fingers follow, so index 2 is the cancelled finger. It counts
    // as up and as cancelled at once, which lets a reader of the pointer tell a cancel from a
    // plain lift.
    const auto pointers = input.pointers();
    ASSERT_EQ(pointers.size(), 3u);
    EXPECT_EQ(pointers[0].id, Input::kMousePointerId);
    EXPECT_EQ(pointers[0].delta, (Vector2{20, -10}));
    EXPECT_TRUE(pointers[2].canceled);
    EXPECT_TRUE(pointers[2].up);

    // The cancelled finger was listed only for the frame of its cancel, so one touch is left. A
    // lifted finger likewise stays for one frame as Ended and is gone in the next.
    Frame({[&] { input.AddPointerEvent(kFingerA, PointerPhase::Up, {15, 20}); }});
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(input.touchCount(), 0);
    // Button 1 went down in the first frame and was never released, so this also shows that it
    // does not count as a held pointer.
    EXPECT_FALSE(input.GetPointer());
}

TEST_F(InputEntryPointsTest, TheSteeringTableTheGameSetsIsTheOnlyMapping) {
    // Both inputs stay held from here on, since no later event resets the stick. That is why the
    // stick drives the throttle as soon as a table exists, while D has no place in it.
    Frame({[&] { input.AddKeyEvent(Key::D, true); }, [&] { input.AddStickEvent({0, 1}); }});
    EXPECT_EQ(input.steering(), Vector2{}) << "no table, nothing steers";
    EXPECT_FALSE(input.GetPointer());

    // The throttle takes the stick's second component, 1 here, and button A; the turn takes E and
    // Q. Nothing is bound to D.
    input.SetSteering(
        {.horizontal = {.name = "Turn", .positiveKeys = {Key::E}, .negativeKeys = {Key::Q}},
         .vertical = {.name = "Throttle", .positiveButtons = {GamepadButton::A}, .stickAxis = 1}});
    Frame();
    EXPECT_NEAR(input.GetAxis("Throttle"), 1, 1e-5) << "the stick drives its bound axis";
    EXPECT_EQ(input.GetAxis("Turn"), 0);
    EXPECT_EQ(input.GetAxis("Horizontal"), 0) << "names come from the table";
    EXPECT_TRUE(input.GetPointer()) << "steering counts as a held pointer";

    // Held keys and buttons give a unit direction and win over the stick.
    Frame({[&] { input.AddKeyEvent(Key::Q, true); },
           [&] { input.AddPadButtonEvent(GamepadButton::A, true); }});
    // Q gives -1 and A gives +1. That direction is 1.414 long, so it is scaled to a length of 1
    // and each axis reads 0.7071; the stick would have left the throttle at 1.
    EXPECT_NEAR(input.GetAxis("Turn"), -0.70710678f, 1e-5);
    EXPECT_NEAR(input.GetAxis("Throttle"), 0.70710678f, 1e-5);

    // Losing the focus lets go of everything; the stick alone is left.
    Frame({[&] { input.AddFocusLostEvent(); }});
    // The release is reported as an ordinary key-up and button-up in the frame of the loss, so
    // code waiting for an up event still gets one.
    EXPECT_TRUE(input.GetKeyUp(Key::Q));
    EXPECT_TRUE(input.GetButtonUp(GamepadButton::A));
    EXPECT_EQ(input.GetAxis("Turn"), 0);
    EXPECT_NEAR(input.GetAxis("Throttle"), 1, 1e-5);
}

TEST_F(InputEntryPointsTest, TextAndKeysArriveInOrderAndTheTextInputRequestReachesThePlatform) {
    std::vector<bool> requests;
    input.SetTextInputHandler([&](bool active) { requests.push_back(active); });
    input.SetTextInputActive(true);
    // Asking for the state already set is not passed on, which is why the handler ends with one
    // true and one false.
    input.SetTextInputActive(true);
    // Five reports become three events. Neighbouring texts join into one, the byte FF is dropped
    // because it can never occur in UTF-8, each Backspace stays an event of its own, and Key::None
    // adds nothing.
    Frame({[&] { input.AddTextEvent("h\xC3\xA9"); }, [&] { input.AddTextEvent("\xFFy"); },
           [&] { input.AddKeyEvent(Key::Backspace, true); },
           [&] { input.AddKeyEvent(Key::Backspace, true, true); },
           [&] { input.AddKeyEvent(Key::None, true); }});
    const auto events = input.textEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].text, "h\xC3\xA9y");
    EXPECT_EQ(events[1].key, Key::Backspace);
    EXPECT_EQ(events[2].key, Key::Backspace) << "an auto-repeat edits again";
    input.SetTextInputActive(false);
    EXPECT_EQ(requests, (std::vector<bool>{true, false}));
}

TEST_F(InputEntryPointsTest, ARecordingWritesWhatThePlatformReportedAsAScriptOfTheSameInput) {
    test::TempDirectory dir;
    std::string error;
    // The header has two lines, and each must come out with its own comment mark or the second
    // would be read as script.
    auto recorder = InputRecorder::Open(dir / "rec.txt", "made by a test\nsecond line", error);
    ASSERT_TRUE(recorder) << error;
    input.SetRecorder(std::move(recorder));
    constexpr std::int64_t kFingerA = 900001, kFingerB = -42;
    Frame({[&] {
               input.AddPointerEvent(Input::kMousePointerId, PointerPhase::Down, {5, 6}, 2);
           },
           [&] {
               input.AddPointerEvent(Input::kMousePointerId, PointerPhase::Down, {5, 6});
           },
           [&] {
               input.AddPointerEvent(kFingerA, PointerPhase::Down, {10, 20});
           },
           [&] {
               input.AddPointerEvent(kFingerB, PointerPhase::Down, {30, 40});
           }});
    // The script has no cancel, so a cancelled finger is written as a touch-up. Text is split at
    // the line break, because a script entry is a single line.
    Frame({[&] {
               input.AddPointerEvent(kFingerA, PointerPhase::Cancel, {11, 20});
           },
           [&] { input.AddKeyEvent(Key::Backspace, true); },
           [&] { input.AddKeyEvent(Key::Backspace, true, true); },
           [&] { input.AddTextEvent("ab\ncd"); }});
    // Finger 777 takes number 0, freed by the cancel, while 1 is still held. Id 555 never went
    // down and leaves no line. The stick's 3 is limited to 1 and its -0.25 is kept.
    Frame({[&] {
               input.AddPointerEvent(777, PointerPhase::Down, {1, 2});
           },
           [&] {
               input.AddPointerEvent(555, PointerPhase::Move, {1, 2});
           },
           [&] {
               input.AddStickEvent({3, -0.25f});
           },
           [&] { input.AddPadButtonEvent(GamepadButton::Start, true); }});
    Frame({[&] { input.AddFocusLostEvent(); }, [&] { engine.SetApplicationPaused(true); }});
    Frame();  // a frame with no input writes nothing
    // The resume comes between frames 5 and 6 and is written under 6, the next frame to run.
    engine.SetApplicationPaused(false);
    Frame();
    // Lets go of the recorder before the file is read, so that nothing written is still on its way
    // to disk.
    input.SetRecorder(nullptr);

    std::stringstream text;
    text << std::ifstream(dir / "rec.txt").rdbuf();
    // The right button is left out; fingers get the lowest free number, a freed one is
    // taken again, and a finger never seen going down is dropped.
    EXPECT_EQ(text.str(),
              "# made by a test\n"
              "# second line\n"
              "1 down 5 6\n"
              "1 touch-down 0 10 20\n"
              "1 touch-down 1 30 40\n"
              "2 touch-up 0 11 20\n"
              "2 key-down Backspace\n"
              "2 key-repeat Backspace\n"
              "2 text ab\n"
              "2 text cd\n"
              "3 touch-down 0 1 2\n"
              "3 stick 1 -0.25\n"
              "3 button-down Start\n"
              "4 focus-lost\n"
              "4 pause\n"
              "6 resume\n");
    // Parsing the text back ties the recorder to the script format, so a change to one side alone
    // fails here.
    std::string parseError;
    EXPECT_TRUE(InputScript::Parse(text.str(), "rec", parseError)) << parseError;
}

TEST(InputRecorderTest, AFileThatCannotBeWrittenIsRefused) {
    // A missing folder fails at the open, a full disk at the first write.
    for (const char* path : {"/nonexistent/dir/rec.txt", "/dev/full"}) {
        std::string error;
        EXPECT_FALSE(InputRecorder::Open(path, "header", error)) << path;
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // message begins with the path and the reason while the rest may vary.
        EXPECT_EQ(error.rfind(std::string(path) + ": cannot write the recording", 0), 0u) << error;
    }
}

}  // namespace
}  // namespace engine
