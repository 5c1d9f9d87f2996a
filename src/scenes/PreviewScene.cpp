#include "scenes/PreviewScene.h"

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/EventSystem.h"
#include "race/LevelController.h"
#include "race/LevelHub.h"
#include "scenes/level/LevelBuilder.h"
#include "scenes/level/RaceBuilder.h"
#include "scenes/particles/ParticleTemplates.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// The hub as the level needs it, for this scene: the palette, the three house templates and
// the default colours, a player record, and a new level on request.
class PreviewHub : public LevelHub {
public:
    engine::Prefab levelTemplate;
    engine::Prefab burst;
    GameData gameData;

    GameData& defaultGameData() override { return gameData; }
    void ResetPlayer(GameObject& ragdoll, GameObject& current) override {
        current.transform().SetPosition(ragdoll.transform().position());
        scene().Destroy(ragdoll);
        current.SetActive(true);
    }
    void InstantiateParticle(Vector3 pos, Color color) override {
        GameObject& copy =
            scene().Instantiate(burst, pos + Vector3(0, 0.63f, 0), engine::Quaternion::identity());
        if (auto* ps = copy.GetComponent<engine::ParticleSystem>()) ps->startColor = color;
    }
    // Tears down the level in play and starts a new one.
    void InstantiateLevel() {
        if (currentLevelController) scene().Destroy(currentLevelController->gameObject());
        GameObject& copy = scene().Instantiate(levelTemplate);
        auto* level = copy.GetComponent<LevelController>();
        level->gameManager = *this;
        currentLevelController = *level;
        level->StartGame();
    }

protected:
    void Start() override { InstantiateLevel(); }
    void Update() override {
        auto* input = engine().FindModule<engine::Input>();
        if (input == nullptr) return;
        const bool tapUp =
            input->GetMouseButtonDown(0) &&
            input->pointerPosition().y > static_cast<float>(engine().screen().height) * 0.55f;
        if (tapUp || input->GetKeyDown(engine::Key::Return)) InstantiateLevel();
    }
};

}  // namespace

void BuildPreviewScene(engine::Scene& s) {
    s.CreateGameObject("EventSystem").AddComponent<engine::EventSystem>();
    GameObject& hubObject = s.CreateGameObject("GameManager");
    auto& hub = hubObject.AddComponent<PreviewHub>();
    RaceBuilder::FillHub(hub);
    hub.levelTemplate = LevelBuilder::Template();
    hub.burst = ParticleTemplates::BucketBurst();
    RaceBuilder::Build(s, hub);
}

}  // namespace scenes
