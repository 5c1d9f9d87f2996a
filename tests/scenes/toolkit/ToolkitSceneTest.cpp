#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "scenes/toolkit/ToolkitScene.h"

namespace scenes {
namespace {

// The toolkit scene run headless (540x960, 1/60 s frames) with a scripted input; its
// listeners' lines are what a run with --scene toolkit --input logs.
struct ToolkitRun {
    explicit ToolkitRun(std::string_view script) {
        std::string error;
        auto parsed = engine::InputScript::Parse(script, "script", error);
        EXPECT_TRUE(parsed) << error;
        auto& input = engine.AddModule(std::make_unique<engine::Input>(engine));
        if (parsed) input.SetScript(std::move(*parsed));
        BuildToolkitScene(engine.scenes().CreateScene("Toolkit", 3));
    }
    // The toolkit's lines after `frames` more frames, without their "toolkit: " prefix.
    std::vector<std::string> Lines(int frames) {
        engine.RunFrames(frames);
        std::vector<std::string> out;
        for (const engine::LogLine& line : log.Lines())
            if (line.text.starts_with("toolkit: ")) out.push_back(line.text.substr(9));
        return out;
    }

    engine::LogCapture log;
    engine::Engine engine{engine::EngineConfig{.headless = true}};
};

std::vector<std::string> Starting(const std::vector<std::string>& lines, std::string_view head) {
    std::vector<std::string> out;
    for (const std::string& line : lines)
        if (line.starts_with(head)) out.push_back(line);
    return out;
}

// The numbers that end the lines starting with `head` ("... at frame 42").
std::vector<int> Ending(const std::vector<std::string>& lines, std::string_view head) {
    std::vector<int> out;
    for (const std::string& line : Starting(lines, head))
        out.push_back(std::stoi(line.substr(line.find_last_of(' ') + 1)));
    return out;
}

// The double-tap pad sits at (270, 760); a click presses in its frame and releases (clicks)
// in the next, so the gap between two clicks is the gap between their frames.
TEST(ToolkitSceneTest, DoubleTapsCountClicksSixToTwelveFramesApartAfterAnyStrayClick) {
    struct Case {
        std::vector<int> clickFrames;
        std::size_t doubleTaps;
    };
    const Case cases[] = {
        {{10, 19}, 1},     {{10, 13}, 0},     {{10, 16}, 1},
        {{10, 22}, 1},     {{10, 50, 59}, 1},  // a stray click, then a pair
        {{10, 13, 19}, 1},  // too soon: the second click starts the pair the third ends
    };
    for (const Case& c : cases) {
        std::string script;
        for (const int frame : c.clickFrames) script += std::to_string(frame) + " click 270 760\n";
        ToolkitRun run(script);
        EXPECT_EQ(Starting(run.Lines(80), "double tap").size(), c.doubleTaps) << script;
    }
}

TEST(ToolkitSceneTest, AStillHoldReportsNoMovementAndAMoveReportsOnlyThatFramesStep) {
    ToolkitRun run("10 down 100 760\n16 move 110 770\n20 up 110 770\n");
    const auto lines = Starting(run.Lines(30), "hold");
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.front(), "hold down at (100, 760)");
    EXPECT_EQ(lines.back(), "hold up at (110, 770)");
    const std::vector<std::string> held(lines.begin() + 1, lines.end() - 1);
    ASSERT_EQ(held.size(), 10u) << "frames 10 to 19";
    for (std::size_t i = 0; i < held.size(); ++i)
        EXPECT_EQ(held[i], i == 6  ? "hold at (110, 770) delta (10, 10)"
                           : i < 6 ? "hold at (100, 760) delta (0, 0)"
                                   : "hold at (110, 770) delta (0, 0)")
            << i;
}

TEST(ToolkitSceneTest, APinchStartsMovesEndsAndTheNextTwoFingerFrameStartsAgain) {
    ToolkitRun run(
        "10 touch-down 0 200 300\n12 touch-down 1 300 400\n14 touch-move 1 330 430\n"
        "20 touch-up 1 330 430\n30 touch-down 1 250 350\n40 touch-up 0 200 300\n");
    EXPECT_EQ(Starting(run.Lines(50), "pinch"),
              (std::vector<std::string>{"pinch start at (200, 300) and (300, 400), 141.42 apart",
                                        "pinch move: 183.85 apart, from 141.42", "pinch end",
                                        "pinch start at (200, 300) and (250, 350), 70.71 apart",
                                        "pinch end"}));
}

// The card lies at (0, 1.4, 0), 10 units in front of the camera, at screen (270, 597): a pixel
// there spans 2 x 10 x tan(30 deg) / 960 units.
TEST(ToolkitSceneTest, ADragPutsTheCardUnderThePointerAndALockedCardIgnoresPresses) {
    ToolkitRun run(
        "10 down 270 597\n11 move 300 650\n20 up 300 650\n"
        "30 click 440 732\n"  // the lock
        "40 down 300 650\n41 move 200 500\n50 up 200 500\n");
    constexpr double kUnitsPerPixel = 20 * 0.57735026918962576 / 960;
    const auto lines = run.Lines(60);
    EXPECT_EQ(Starting(lines, "drag card"),
              (std::vector<std::string>{"drag card down at (0, 1.4, 0)",
                                        "drag card up at (0.36, 2.04, 0)",
                                        "drag card interactable: false"}));
    const engine::Vector3 card = run.engine.activeScene().Find("DragCard")->transform().position();
    EXPECT_NEAR(card.x, 30 * kUnitsPerPixel, 1e-3);
    EXPECT_NEAR(card.y, 170 * kUnitsPerPixel, 1e-3);
    EXPECT_EQ(card.z, 0);
}

TEST(ToolkitSceneTest, TimedHelpersKeepTheirPace) {
    // The world button (104, 597) restarts the spinner at frame 201.
    ToolkitRun run("200 click 104 597\n");
    const auto lines = run.Lines(660);

    // The burst's object goes at the first check after its particles die, checks running
    // every 0.1 s from 0.1 s after it appeared.
    const auto spawned = Ending(lines, "burst spawned"),
               died = Ending(lines, "burst particles died"),
               removed = Ending(lines, "burst removed");
    ASSERT_GE(removed.size(), 3u);
    for (std::size_t i = 0; i < removed.size(); ++i) {
        EXPECT_GE(removed[i] - spawned[i], 6) << "never before 0.1 s";
        EXPECT_GT(removed[i], died[i]);
        EXPECT_LE(removed[i] - died[i], 7) << "within 0.1 s and a frame of dying";
    }

    EXPECT_EQ(Starting(lines, "spinner"),
              (std::vector<std::string>{"spinner started", "spinner stopped after 110 frames",
                                        "spinner started", "spinner stopped after 110 frames"}));

    const auto passes = Ending(lines, "banner pass done");
    ASSERT_GE(passes.size(), 10u);
    for (std::size_t i = 1; i < passes.size(); ++i)
        EXPECT_EQ(passes[i] - passes[i - 1], 60) << "pass " << i;

    EXPECT_EQ(Starting(lines, "panel"),
              (std::vector<std::string>{"panel animation replays at 5 s",
                                        "panel animation replays at 10 s"}));

    const auto queue = Starting(lines, "tween queue");
    ASSERT_GE(queue.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(queue.begin(), queue.begin() + 6),
              (std::vector<std::string>{"tween queue 0", "tween queue 1", "tween queue 2",
                                        "tween queue 0", "tween queue 1", "tween queue 2"}));
}

}  // namespace
}  // namespace scenes
