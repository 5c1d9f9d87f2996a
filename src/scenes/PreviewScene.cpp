#include "scenes/PreviewScene.h"

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Routine.h"
#include "engine/ui/EventSystem.h"
#include "race/LevelController.h"
#include "race/LevelHub.h"
#include "race/ParticleColorUpdate.h"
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
    // The knocked-down runner lies for 3 s, then stands where its body came to rest and shows
    // again 0.3 s later.
    void ResetPlayer(GameObject& ragdoll, GameObject& current) override {
        StartCoroutine(BringBack(ragdoll, current));
    }
    engine::Routine BringBack(engine::Ref<GameObject> ragdoll, engine::Ref<GameObject> current) {
        co_await engine::Seconds{3};
        if (!ragdoll || !current) co_return;
        const Vector3 rest = ReturnPlace(ragdoll->transform().position());
        if (auto* body = current->GetComponent<engine::Rigidbody>())
            body->SetPosition(rest);
        else
            current->transform().SetPosition(rest);
        scene().Destroy(*ragdoll);
        co_await engine::Seconds{0.3};
        if (current) current->SetActive(true);
    }
    // Without result screens in this scene, a decided level is followed by the next one.
    void DisplayLevelComplete() override { InstantiateLevel(); }
    void DisplayLevelFailed() override { InstantiateLevel(); }
    void InstantiateParticle(Vector3 pos, Color color) override {
        ParticleColorUpdate::PlayCopy(scene(), burst, pos + Vector3(0, 0.63f, 0), color);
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
