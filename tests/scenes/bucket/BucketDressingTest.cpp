#include <gtest/gtest.h>

#include <memory>

#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/EngineModule.h"
#include "scenes/bucket/BucketBuilder.h"
#include "support/EngineFixture.h"

namespace scenes {
namespace {

// Stands for a renderer: it draws nothing, but the engine counts the frames as drawn.
struct DrawingModule : engine::EngineModule {
    bool draws() const override { return true; }
};

struct Dressed {
    engine::Vector3 pail;
    engine::Quaternion turn;
    bool marked;
};

// A bucket owned by the player, run for `frames` frames; a module that draws joins after
// `undrawn` of them.
Dressed DressAfter(int frames, int undrawn) {
    engine::Engine engine(engine::EngineConfig{.headless = true});
    engine.scenes().CreateScene("test");
    engine::GameObject& root = engine.activeScene().CreateGameObject("Bucket");
    root.transform().SetPosition({3, 0, -2});
    root.tag = "Player";
    BucketBuilder builder;
    builder.Build(root, engine::Color(0.9f, 0.2f, 0.2f));
    const auto* dressing = root.GetComponent<BucketDressing>();
    for (int frame = 0; frame < frames; ++frame) {
        if (frame == undrawn) engine.AddModule(std::make_unique<DrawingModule>());
        engine.Frame();
    }
    return {dressing->pail->localPosition(), dressing->pail->localRotation(),
            dressing->mark->enabled()};
}

// Nothing is dressed while no frame is drawn, and the first drawn frame shows the bucket
// exactly as a run drawn from the start shows it on the same frame.
TEST(BucketDressingTest, UndrawnFramesAreSkippedAndTheFirstDrawnFrameCatchesUp) {
    const Dressed undrawn = DressAfter(90, 1000);
    EXPECT_FALSE(undrawn.marked);
    const Dressed drawnThroughout = DressAfter(90, 0);
    EXPECT_TRUE(drawnThroughout.marked);
    EXPECT_NE(drawnThroughout.pail, undrawn.pail);  // it bobbed
    const Dressed drawnLate = DressAfter(90, 89);
    EXPECT_EQ(drawnLate.pail, drawnThroughout.pail);
    EXPECT_EQ(drawnLate.turn, drawnThroughout.turn);
    EXPECT_TRUE(drawnLate.marked);
}

}  // namespace
}  // namespace scenes
