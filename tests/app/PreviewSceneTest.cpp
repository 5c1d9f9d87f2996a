#include <gtest/gtest.h>

#include <fstream>

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "scenes/PreviewScene.h"
#include "scenes/input/SteeringTable.h"
#include "support/TempDirectory.h"

namespace scenes {
namespace {

// The preview is played by hand, so its one job is checked end to end: input moves the
// painter, by the keys and by a drag on the on-screen stick, and it stays in the block.
struct PreviewRun {
    explicit PreviewRun(const std::string& script) {
        std::ofstream(dir / "input.txt") << script;
        auto& input = engine.AddModule(std::make_unique<engine::Input>(engine));
        input.SetSteering(SteeringTable::Default());
        EXPECT_TRUE(input.LoadScript((dir / "input.txt").string()));
        BuildPreviewScene(engine.scenes().CreateScene("Preview"));
    }
    engine::Vector3 PainterAfter(int frames) {
        engine.RunFrames(frames);
        return engine.activeScene().Find("Player")->transform().position();
    }
    test::TempDirectory dir;
    engine::Engine engine;
};

TEST(PreviewSceneTest, KeysAndStickDragWalkThePainterInsideTheBlock) {
    PreviewRun still("");
    const engine::Vector3 start = still.PainterAfter(60);

    PreviewRun keys("2 key-down D\n");
    const engine::Vector3 right = keys.PainterAfter(60);
    EXPECT_GT(right.x, start.x + 2);
    EXPECT_NEAR(right.z, start.z, 1e-4);

    // A drag up on the lower half of the screen walks away from the camera.
    PreviewRun drag("2 down 270 150\n3 move 270 250\n");
    EXPECT_GT(drag.PainterAfter(60).z, start.z + 2);

    PreviewRun far("2 key-down A\n");
    EXPECT_GE(far.PainterAfter(600).x, -7.5f - 1e-4);
}

}  // namespace
}  // namespace scenes
