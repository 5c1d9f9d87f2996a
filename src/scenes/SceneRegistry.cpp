#include "scenes/SceneRegistry.h"

#include <string>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/random/Random.h"

namespace scenes {
namespace {

// Turns its object and reports where it is once a second: a heartbeat that shows the
// loop, the clock and the random source working before the game scenes exist.
class Heartbeat : public engine::Component {
protected:
    void Update() override {
        transform().Rotate({0, 90.0f * time().deltaTime, 0});
        if (time().frameCount % 60 == 0) {
            const int roll = engine::Random::Range(0, 100);
            engine::Debug::Log("frame " + std::to_string(time().frameCount) + ": heading " +
                               std::to_string(static_cast<int>(transform().eulerAngles().y)) + ", roll " +
                               std::to_string(roll));
        }
    }
};

void BuildSmokeScene(engine::Scene& scene) {
    scene.CreateGameObject("Heartbeat").AddComponent<Heartbeat>();
}

}  // namespace

void RegisterScenes(engine::SceneManager& manager) { manager.AddScene(0, "Smoke", BuildSmokeScene); }

}  // namespace scenes
