#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// The town block with a level running: the block, the level template copied and started
// (three houses of one shape, the buckets coloured for their runners, four cars), the player's
// painter walking with the joystick axes (keys, a gamepad or the floating on-screen stick)
// under the follow camera, and the two rivals at their houses. A tap on the upper half of the
// screen (or Return) starts a new level, as the main screen's tap to start will. It stands in
// for the game scene until the hub and the runners' controls exist.
void BuildPreviewScene(engine::Scene& scene);

}  // namespace scenes
