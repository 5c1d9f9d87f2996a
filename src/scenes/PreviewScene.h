#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// The town block as a walk-around preview: a camera over the block, three houses, buckets,
// a car driving along the road and the player's painter walking with the joystick axes
// (keys, a gamepad or the floating on-screen stick). It stands in for the game scenes until they exist.
void BuildPreviewScene(engine::Scene& scene);

}  // namespace scenes
