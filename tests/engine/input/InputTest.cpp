/*
 * Checks how SDL events and scripted lines become the pointer, key, touch, text and steering state
 * that a game reads each frame. The fixture tests queue events, run whole frames and then question
 * the shared input object, so a value such as GetPointerDown has to be read before the next frame
 * replaces it. One of them feeds the same state from a parsed script instead, where each event
 * waits for its frame number. The InputScriptTest cases need no frames: they check the script text
 * alone, through its error messages and the round trip between FormatLine and Parse.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/log/Debug.h"
#include "support/UiFixture.h"

namespace engine {
namespace {

using testing_support::SdlEvents;
using testing_support::UiFixture;

// Adds nothing to UiFixture; GoogleTest takes the suite name from the class, so these tests get a
// name of their own.
class InputTest : public UiFixture {};

// The down and up edges each last one frame, while GetPointer stays true from the press until the
// release. The extra frame after each change proves that the edge goes away by itself.
TEST_F(InputTest, MousePressGivesEdgesAndBottomLeftPosition) {
    Queue(SdlEvents::MouseButton(true, 100, 160));
    Frames(1);
    EXPECT_TRUE(input.GetPointerDown());
    EXPECT_TRUE(input.GetPointer());
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    // SDL counts y downwards from the top and the engine upwards from the bottom. The surface is
    // 960 high, so 160 from the top becomes 960 - 160 = 800.
    EXPECT_EQ(input.pointerPosition(), (Vector2{100, 800}));
    Frames(1);
    EXPECT_FALSE(input.GetPointerDown());
    EXPECT_TRUE(input.GetPointer());
    Queue(SdlEvents::MouseButton(false, 100, 160));
    Frames(1);
    EXPECT_TRUE(input.GetPointerUp());
    EXPECT_FALSE(input.GetPointer());
    Frames(1);
    EXPECT_FALSE(input.GetPointerUp());
}

// Both changes arrive before the first frame. If they were applied together the button would end
// up released and the tap would be lost, so the release is kept back for the second frame.
TEST_F(InputTest, PressAndReleaseInOneFrameAreSpreadOverTwo) {
    Queue(SdlEvents::MouseButton(true, 10, 10));
    Queue(SdlEvents::MouseButton(false, 10, 10));
    Queue(SdlEvents::Key(true, SDLK_SPACE));
    Queue(SdlEvents::Key(false, SDLK_SPACE));
    Frames(1);
    EXPECT_TRUE(input.GetPointerDown());
    EXPECT_FALSE(input.GetPointerUp());
    EXPECT_TRUE(input.GetKeyDown(Key::Space));
    EXPECT_TRUE(input.GetKey(Key::Space));
    Frames(1);
    EXPECT_TRUE(input.GetPointerUp());
    EXPECT_TRUE(input.GetKeyUp(Key::Space));
    EXPECT_FALSE(input.GetKey(Key::Space));
}

// At most one change per button or finger is shown in a frame, and the rest wait in order. Press,
// release, press therefore takes three frames: down, up, down.
TEST_F(InputTest, APressAgainInTheFrameOfItsReleaseComesAfterIt) {
    // A double click and a finger tapping twice, all inside one frame.
    for (bool down : {true, false, true}) {
        Queue(SdlEvents::MouseButton(down, 10, 10));
        Queue(SdlEvents::Finger(down ? SDL_FINGERDOWN : SDL_FINGERUP, 5, 0.5f, 0.5f));
    }
    Frames(1);
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Began);
    Frames(1);
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    // The last queued event was a press, yet the button reads as up here, because that press is
    // still waiting for the next frame.
    EXPECT_FALSE(input.GetMouseButton(0));
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
    // Pass 0 opens with the third event of the burst above, and pass 1 with the press that pass 0
    // left waiting. Each pass thus also proves that the delayed press of the one before was not
    // dropped.
    for (int pass = 0; pass < 2; ++pass) {
        Frames(1);
        EXPECT_TRUE(input.GetMouseButtonDown(0)) << pass;
        EXPECT_FALSE(input.GetMouseButtonUp(0)) << pass;
        ASSERT_EQ(input.touchCount(), 1) << pass;
        EXPECT_EQ(input.touches()[0].phase, TouchPhase::Began) << pass;
        // Held from before, then lifted and pressed again inside one frame.
        Queue(SdlEvents::MouseButton(false, 10, 10));
        Queue(SdlEvents::MouseButton(true, 10, 10));
        Queue(SdlEvents::Finger(SDL_FINGERUP, 5, 0.5f, 0.5f));
        Queue(SdlEvents::Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
        Frames(1);
        EXPECT_TRUE(input.GetMouseButtonUp(0)) << pass;
        EXPECT_FALSE(input.GetMouseButtonDown(0)) << pass;
        ASSERT_EQ(input.touchCount(), 1) << pass;
        EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended) << pass;
    }
}

// Follows one finger through all its phases, then a second one that overlaps it. SDL's finger
// numbers, 77 and 78, are replaced by small ids counted from 0.
TEST_F(InputTest, TouchPhasesFollowTheFinger) {
    Queue(SdlEvents::Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));
    Frames(1);
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(input.touches()[0].fingerId, 0);
    // Finger positions come as fractions of the surface, here 540 by 960, so 0.5 and 0.5 give 270
    // and 480.
    EXPECT_EQ(input.touches()[0].position, (Vector2{270, 480}));
    EXPECT_TRUE(input.GetPointerDown());
    Frames(1);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Stationary);
    Queue(SdlEvents::Finger(SDL_FINGERMOTION, 77, 0.6f, 0.5f));
    Frames(1);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Moved);
    // The finger moved 0.1 of the width, and 0.1 * 540 = 54. The tolerance takes up the float
    // error in 0.6 - 0.5.
    EXPECT_NEAR(input.touches()[0].deltaPosition.x, 54, 1e-3);
    // A second finger takes the lowest free id.
    Queue(SdlEvents::Finger(SDL_FINGERDOWN, 78, 0.1f, 0.1f));
    // Queued after the second finger's press, so id 0 is still taken when finger 78 arrives and it
    // gets id 1.
    Queue(SdlEvents::Finger(SDL_FINGERUP, 77, 0.6f, 0.5f));
    Frames(1);
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(input.touches()[1].fingerId, 1);
    EXPECT_EQ(input.touches()[1].phase, TouchPhase::Began);
    Frames(1);
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].fingerId, 1);
    // Losing focus cancels it; it is gone the frame after.
    Queue(SdlEvents::FocusLost());
    Frames(1);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Canceled);
    // A cancelled touch also ends the pointer, so code that waits for the release is not left
    // hanging.
    EXPECT_TRUE(input.GetPointerUp());
    Frames(1);
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTest, EscapeAndAndroidBackAreTheOneBackKey) {
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        Queue(SdlEvents::Key(true, key));
        Frames(1);
        EXPECT_TRUE(input.GetBackKeyDown()) << key;
        Frames(1);
        EXPECT_FALSE(input.GetBackKeyDown()) << "held is not down";
        // Each key is lifted and given a frame of its own, so the next one starts with no back key
        // held.
        Queue(SdlEvents::Key(false, key));
        Frames(1);
    }
}

// No key-up event is queued: losing focus has to produce the up edge by itself, since the real
// release may go to another window. W also steers, so steering must stop with it.
TEST_F(InputTest, FocusLossReleasesHeldKeys) {
    Queue(SdlEvents::Key(true, SDLK_w));
    Frames(2);
    EXPECT_TRUE(input.GetKey(Key::W));
    Queue(SdlEvents::FocusLost());
    Frames(1);
    EXPECT_FALSE(input.GetKey(Key::W));
    EXPECT_TRUE(input.GetKeyUp(Key::W));
    EXPECT_FALSE(input.steeringActive());
}

// Keys held down together and the axes they should give, x for Horizontal and y for Vertical.
struct SteeringCase {
    std::vector<SDL_Keycode> keys;
    Vector2 expected;
};

// Opposite keys cancel out, and a diagonal is scaled back to length 1: W with D is (1, 1) divided
// by the square root of 2, or about 0.7071 on each axis. Letters and arrows can be mixed, as S
// with Left shows.
TEST_F(InputTest, KeysSteerWithUnitLength) {
    const float d = 0.70710678f;
    const std::vector<SteeringCase> cases = {
        {{SDLK_d}, {1, 0}},
        {{SDLK_LEFT}, {-1, 0}},
        {{SDLK_w}, {0, 1}},
        {{SDLK_DOWN}, {0, -1}},
        {{SDLK_w, SDLK_d}, {d, d}},
        {{SDLK_a, SDLK_d}, {0, 0}},
        {{SDLK_s, SDLK_LEFT}, {-d, -d}},
    };
    for (const SteeringCase& c : cases) {
        for (SDL_Keycode k : c.keys) Queue(SdlEvents::Key(true, k));
        Frames(1);
        EXPECT_NEAR(input.GetAxis("Horizontal"), c.expected.x, 1e-5) << c.keys.size();
        EXPECT_NEAR(input.GetAxis("Vertical"), c.expected.y, 1e-5) << c.keys.size();
        // Without this release and its frame, the keys of one case would add to the steering of
        // the next.
        for (SDL_Keycode k : c.keys) Queue(SdlEvents::Key(false, k));
        Frames(1);
    }
}

// The pointer is held while either the mouse or the steering holds it. It goes down with the first
// of them, and goes up once neither is left.
TEST_F(InputTest, SteeringCountsAsAHeldPointer) {
    Queue(SdlEvents::Key(true, SDLK_UP));
    Frames(1);
    EXPECT_TRUE(input.GetPointerDown());
    Frames(1);
    EXPECT_TRUE(input.GetPointer());
    EXPECT_FALSE(input.GetPointerDown());
    // A real press while steering is no new press of the pointer.
    Queue(SdlEvents::MouseButton(true, 5, 5));
    Frames(1);
    EXPECT_FALSE(input.GetPointerDown());
    Queue(SdlEvents::MouseButton(false, 5, 5));
    Queue(SdlEvents::Key(false, SDLK_UP));
    Frames(1);
    EXPECT_TRUE(input.GetPointerUp());
    EXPECT_FALSE(input.GetPointer());
}

TEST_F(InputTest, GamepadStickHasADeadZoneAndYUp) {
    // About 0.09 of the full 32767, which falls inside the dead zone and must read as exactly
    // zero, not as a slow drift.
    Queue(SdlEvents::Axis(SDL_CONTROLLER_AXIS_LEFTX, 3000));
    Frames(1);
    EXPECT_EQ(input.steering(), Vector2{});
    Queue(SdlEvents::Axis(SDL_CONTROLLER_AXIS_LEFTX, 0));
    Queue(SdlEvents::Axis(SDL_CONTROLLER_AXIS_LEFTY, -32767));  // pushed up
    Frames(1);
    EXPECT_NEAR(input.GetAxis("Vertical"), 1, 1e-5);
    EXPECT_NEAR(input.GetAxis("Horizontal"), 0, 1e-5);
    EXPECT_TRUE(input.GetPointer());
    // The d-pad steers like the arrow keys and wins over the stick.
    Queue(SdlEvents::PadButton(true, SDL_CONTROLLER_BUTTON_DPAD_LEFT));
    // The stick is still pushed fully up. A result of (-1, 0) instead of a diagonal shows that the
    // d-pad replaces the stick's value and is not added to it.
    Frames(1);
    EXPECT_TRUE(input.GetButtonDown(GamepadButton::DPadLeft));
    EXPECT_NEAR(input.GetAxis("Horizontal"), -1, 1e-5);
    EXPECT_NEAR(input.GetAxis("Vertical"), 0, 1e-5);
}

// Text typed within one frame is joined into a single event, and each editing key follows as an
// event of its own, repeats included. Of the broken bytes only FF and the lone C3 are dropped; the
// bracket after C3 is no continuation byte, so it is kept as a character.
TEST_F(InputTest, TypedTextKeepsOnlyValidUtf8AndEditingKeysRepeat) {
    Queue(SdlEvents::Text("a\xC3\xA9"));
    Queue(SdlEvents::Text("\xFF\xC3(b"));  // invalid lead, truncated pair
    Queue(SdlEvents::Key(true, SDLK_BACKSPACE));
    Queue(SdlEvents::Key(true, SDLK_BACKSPACE, true));
    Frames(1);
    const auto events = input.textEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].text, "a\xC3\xA9(b");
    EXPECT_EQ(events[1].key, Key::Backspace);
    EXPECT_EQ(events[2].key, Key::Backspace);
    Frames(1);
    EXPECT_TRUE(input.textEvents().empty());
}

// Frames count from 1, starting with the first one run after SetScript. A click takes two of them,
// so the line for frame 2 presses there and releases in frame 3.
TEST_F(InputTest, ScriptEventsArriveOnTheirFrames) {
    std::string error;
    auto script = InputScript::Parse(
        "# a tap, a key and some text\n"
        "2 click 100 200  # a comment\n"
        "4 key Back\n"
        "5 text Ann \xC3\xA9\n"
        "6 touch-down 0 270 480\n"
        "7 touch-up 0 270 480\n",
        "test", error);
    ASSERT_TRUE(script) << error;
    input.SetScript(std::move(*script));
    Frames(1);
    EXPECT_FALSE(input.GetPointer());
    Frames(1);  // frame 2
    EXPECT_TRUE(input.GetPointerDown());
    // Script positions are already measured from the bottom left, so y stays 200 and is not
    // flipped as a mouse event's would be.
    EXPECT_EQ(input.pointerPosition(), (Vector2{100, 200}));
    Frames(1);
    EXPECT_TRUE(input.GetPointerUp());
    Frames(1);
    EXPECT_TRUE(input.GetBackKeyDown());
    Frames(1);
    ASSERT_EQ(input.textEvents().size(), 1u);
    EXPECT_EQ(input.textEvents()[0].text, "Ann \xC3\xA9");
    Frames(1);
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].position, (Vector2{270, 480}));
    Frames(1);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
}

TEST(InputScriptTest, BadLinesAreReportedWithTheirNumber) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"x down 1 2", "s:1: expected a frame number"},
        {"0 down 1 2", "s:1: expected a frame number"},
        {"\n3 jump 1 2", "s:2: unknown event 'jump'"},
        {"3 down 1", "s:1: expected two numbers X Y"},
        {"3 down nan 2", "s:1: expected two numbers X Y"},
        {"3 stick inf 0", "s:1: expected two numbers X Y"},
        {"3 key Flux", "s:1: unknown key 'Flux'"},
        {"3 stick 2 0", "s:1: stick values must lie in -1..1"},
        {"3 button-down Z", "s:1: unknown gamepad button 'Z'"},
        {"3 down 1 2 3", "s:1: unexpected '3' at the end"},
        {"3 text", "s:1: expected text after 'text'"},
        {"3 touch-down -1 2 3", "s:1: expected a finger number"},
    };
    for (const auto& [text, message] : cases) {
        std::string error;
        EXPECT_FALSE(InputScript::Parse(text, "s", error)) << text;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test and the message may go on after the expected part.
        EXPECT_EQ(error.rfind(message, 0), 0u) << text << " -> " << error;
    }
}

// Whatever FormatLine writes must be accepted by Parse and give back an equal event, or a recorded
// session would replay differently.
TEST(InputScriptTest, EveryEventWritesALineThatReadsBackAsTheSameEvent) {
    using K = ScriptedInput::Kind;
    const auto event = [](K kind) {
        ScriptedInput e;
        e.frame = 7;
        e.kind = kind;
        return e;
    };
    std::vector<ScriptedInput> events;
    for (K kind : {K::PointerDown, K::PointerMove, K::PointerUp, K::Stick}) {
        ScriptedInput e = event(kind);
        // Values a decimal text of fewer digits would round.
        e.value = kind == K::Stick ? Vector2{-0.1f, 1.0f / 3.0f} : Vector2{270.1f, 1e-7f};
        events.push_back(e);
    }
    for (K kind : {K::TouchDown, K::TouchMove, K::TouchUp}) {
        ScriptedInput e = event(kind);
        e.id = 3;
        e.value = {0.5f, 959.99f};
        events.push_back(e);
    }
    for (K kind : {K::KeyDown, K::KeyUp, K::KeyRepeat}) {
        ScriptedInput e = event(kind);
        e.key = Key::Backspace;
        events.push_back(e);
    }
    for (K kind : {K::ButtonDown, K::ButtonUp}) {
        ScriptedInput e = event(kind);
        e.button = GamepadButton::DPadLeft;
        events.push_back(e);
    }
    // Text made only of a space, text holding the comment sign and text ending in spaces: each
    // would be damaged if a text line were trimmed or cut at '#' like other lines.
    for (const char* text : {" ", "a # b", "Zo\xC3\xAB  "}) {
        ScriptedInput e = event(K::Text);
        e.text = text;
        events.push_back(e);
    }
    for (K kind : {K::Pause, K::Resume, K::FocusLost}) events.push_back(event(kind));

    // Every field is compared for every kind, so a field the kind does not use must come back with
    // its default value.
    for (const ScriptedInput& e : events) {
        const std::string line = InputScript::FormatLine(e);
        std::string error;
        const auto read = InputScript::Parse(line, "s", error);
        ASSERT_TRUE(read) << line << ": " << error;
        ASSERT_EQ(read->events().size(), 1u) << line;
        const ScriptedInput& back = read->events()[0];
        EXPECT_EQ(back.frame, e.frame) << line;
        EXPECT_EQ(back.kind, e.kind) << line;
        EXPECT_EQ(back.id, e.id) << line;
        EXPECT_EQ(back.value, e.value) << line;
        EXPECT_EQ(back.key, e.key) << line;
        EXPECT_EQ(back.button, e.button) << line;
        EXPECT_EQ(back.text, e.text) << "[" << line << "]";
    }
}

// The capture is made before the load, since it has to exist when the error line is logged.
TEST_F(InputTest, AMissingScriptFileIsLoggedAndKeepsNoEvents) {
    LogCapture log;
    EXPECT_FALSE(input.LoadScript("/nonexistent/dir/input.txt"));
    EXPECT_TRUE(log.Contains("cannot open the input script", LogLevel::Error));
}

}  // namespace
}  // namespace engine
