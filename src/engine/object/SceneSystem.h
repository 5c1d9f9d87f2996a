#pragma once

namespace engine {

// A per-scene service the frame loop steps at fixed points (physics, tweens). Made on
// first use through Scene::System<T>(), destroyed with the scene after its objects.
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    // After FixedUpdate, once per fixed step: the physics step and its callbacks.
    virtual void FixedStep(float /*fixedDeltaTime*/) {}
    // After routines and timed calls: tweens advance and complete.
    virtual void Animate(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}
    // After LateUpdate, before rendering: last chance to sync state to transforms.
    virtual void LateStep() {}
};

}  // namespace engine
