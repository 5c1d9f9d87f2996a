/*
 * Builds in code the small race scene that a LevelController needs in order to start: a hub with
 * palette and house templates, a player, two rivals and a level prefab. The constructor makes the
 * hub and the runners once, but no level. NewLevel() instantiates levelPrefab, whose builder calls
 * BuildLevel, then links the level to the hub and starts it. A test can therefore change hub data
 * or bucketCount after construction and have the next level use them. Later calls replace only the
 * level, so the runners carry their state over from one level to the next.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/object/Prefab.h"
#include "engine/object/Scene.h"
#include "engine/object/Transform.h"
#include "engine/random/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RichTextLabel.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "race/AIController.h"
#include "race/ContainerUpdate.h"
#include "race/HouseManager.h"
#include "race/LevelController.h"
#include "race/LevelHub.h"
#include "race/PlayerController.h"
#include "race/SetBucketColor.h"
#include "scenes/house/HouseShapes.h"
#include "support/EngineFixture.h"

namespace race_test {

// The hub as the level sees it: a palette, house templates and a player record, with the
// hooks recorded.
class TestHub : public LevelHub {
public:
    // defaultGameData() hands out a reference to this member, so a test can write the level number
    // or player name here and code asking the hub sees it.
    GameData gameData;
    GameData& defaultGameData() override { return gameData; }
    void ResetPlayer(engine::GameObject&, engine::GameObject&) override {}
    void InstantiateParticle(engine::Vector3, engine::Color) override {}
    void DisplayLevelComplete() override { ++levelCompleteShown; }
    void DisplayLevelFailed() override { ++levelFailedShown; }
    // Counters rather than flags, so that a repeated call would show.
    int levelCompleteShown = 0;
    int levelFailedShown = 0;
};

// Distinct colours by palette index, so a test can tell which set a colour came from.
inline ColorSet PaletteSet(int i) {
    // Sixteenths are exact in a float, so red gives the index back: set 5 has red 0.3125. Green
    // and blue tell the three colours within a set apart. Indices from 0 to 16 keep red within 0
    // to 1.
    const float f = static_cast<float>(i) / 16.0f;
    return {engine::Color(f, 0.1f, 0.1f), engine::Color(f, 0.5f, 0.5f),
            engine::Color(f, 0.9f, 0.9f)};
}

// A house template: three part renderers with their own materials, a marker with its labels
// and sprite, and a splatter. `name` tells the templates apart.
inline engine::Prefab HouseTemplate(std::string name) {
    // The name is captured by value because the builder runs after this function has returned.
    return engine::Prefab(name, [name](engine::GameObject& root) {
        engine::Scene& s = root.scene();
        s.CreateGameObject(name, &root.transform());  // tells the templates apart
        auto& house = root.AddComponent<HouseManager>();
        auto part = [&](const char* partName) {
            engine::GameObject& go = s.CreateGameObject(partName, &root.transform());
            // Every part gets its own material, so filling or colouring the wall leaves the door
            // and roof as they were.
            return engine::Ref<engine::MeshRenderer>(go.AddComponent<engine::MeshRenderer>(
                engine::MeshFactory::Box(),
                std::make_shared<engine::Material>(engine::ShaderKind::CutoffFill)));
        };
        house.door = part("Door");
        house.wall = part("Wall");
        house.roof = part("Roof");
        engine::GameObject& marker = s.CreateGameObject("Marker", &root.transform());
        marker.transform().SetLocalPosition({0, 5, 0});
        house.notification = marker.transform();
        house.notificationText =
            s.CreateGameObject("Text", &marker.transform()).AddComponent<engine::TextLabel>();
        house.notificationTextTMP = s.CreateGameObject("TextTMP", &marker.transform())
                                        .AddComponent<engine::RichTextLabel>();
        house.notificationSprite = s.CreateGameObject("Sprite", &marker.transform())
                                       .AddComponent<engine::SpriteRenderer>();
        house.splatterParticles = s.CreateGameObject("Splatter", &root.transform())
                                      .AddComponent<engine::ParticleSystem>();
    });
}

// A level with its hub, three house parents, two layout variants, buckets and the three
// runners, as the scene and the hub would set them up.
class LevelFixture : public testing_support::EngineFixture {
protected:
    // Six sets leave the draw a real choice, as a level needs only three.
    explicit LevelFixture(int paletteSize = 6, int buckets = 12) {
        hub = &Make("Hub").AddComponent<TestHub>();
        for (int i = 0; i < paletteSize; ++i) hub->colorSets.push_back(PaletteSet(i));
        // The templates keep the order of HouseShapes(), which matters because level one is
        // expected to build the first.
        for (const scenes::HouseShapeRow& row : scenes::HouseShapes())
            hub->houseManager.push_back(HouseTemplate(std::string(row.name)));
        // Three different greys, none of which PaletteSet can produce, so a default colour is
        // never confused with a drawn one or with another part's.
        hub->doorDefaultColor = engine::Color(0.7f, 0.7f, 0.7f);
        hub->roofDefaultColor = engine::Color(0.6f, 0.6f, 0.6f);
        hub->wallDefaultColor = engine::Color(0.5f, 0.5f, 0.5f);

        player = &Make("Player").AddComponent<PlayerController>();
        // The shared instance is pointed at this fixture's player by hand.
        PlayerController::instance = *player;
        player->gameManager = *hub;
        player->containerUpdate = Runner(*player, "PlayerContainer");
        for (int r = 0; r < 2; ++r) {
            // Each rival hangs under a parent of its own, so one can be switched off through its
            // parent without touching the other.
            engine::GameObject& parent = Make("Rivals" + std::to_string(r));
            auto& rival =
                Make("AI_" + std::to_string(r), &parent.transform()).AddComponent<AIController>();
            // The index and the tag must name the same runner, 0 with "AI_0" and 1 with "AI_1",
            // because buckets are matched to runners by tag and colour sets by index.
            rival.index = r;
            rival.tagName = "AI_" + std::to_string(r);
            rival.gameManager = *hub;
            rival.containerUpdate = Runner(rival, "Container");
            (r == 0 ? player->aiController_0 : player->aiController_1) = rival;
        }
        bucketCount = buckets;
        // The builder captures the fixture, not the constructor's arguments, so it reads
        // bucketCount as it stands when a level is made.
        levelPrefab =
            engine::Prefab("Level", [this](engine::GameObject& root) { BuildLevel(root); });
    }

    // A runner's container with a paint column; returns it.
    static engine::Ref<ContainerUpdate> Runner(engine::Component& runner, const char* name) {
        engine::Scene& s = runner.scene();
        // The component sits on the runner itself, and only the column it colours is a child
        // object.
        auto& container = runner.gameObject().AddComponent<ContainerUpdate>();
        engine::GameObject& column = s.CreateGameObject(name, &runner.transform());
        // The column starts white, so any other colour seen on it later was put there afterwards.
        column.AddComponent<engine::MeshRenderer>(
            engine::MeshFactory::Box(),
            engine::Material::Create(engine::ShaderKind::Lit, engine::Color::white()));
        container.containerColor = column.transform();
        return container;
    }

    // Fills the lists on a new LevelController but doesn't start it; it has no hub yet at this
    // point.
    void BuildLevel(engine::GameObject& root) {
        engine::Scene& s = root.scene();
        auto& level = root.AddComponent<LevelController>();
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& parent =
                s.CreateGameObject("HouseParent" + std::to_string(i), &root.transform());
            // Puts the parents at x = -6, 0 and 6. Their order in the list is the house index, so
            // the last one is the player's.
            parent.transform().SetLocalPosition({static_cast<float>(i) * 6 - 6, 0, -5});
            level.houseTransformParent.push_back(parent.transform());
        }
        for (int v = 0; v < 2; ++v)
            level.levelType.push_back(
                s.CreateGameObject("Variant" + std::to_string(v), &root.transform()));
        // With a bucketCount of 0 the list stays empty, which is how a test gets a level without
        // buckets.
        for (int b = 0; b < bucketCount; ++b) {
            engine::GameObject& go = s.CreateGameObject("Bucket", &root.transform());
            go.AddComponent<engine::MeshRenderer>(
                engine::MeshFactory::Cylinder(),
                engine::Material::Create(engine::ShaderKind::Lit, engine::Color::white()));
            level.setBucketColors.push_back(go.AddComponent<SetBucketColor>());
        }
    }

    // What the hub's InstantiateLevel does with the level: destroy the old one, make and
    // start the new one.
    LevelController& NewLevel() {
        // There is nothing to destroy on the first call. On later ones, references into the
        // previous level must no longer be used.
        if (hub->currentLevelController) scene().Destroy(hub->currentLevelController->gameObject());
        engine::GameObject& root = scene().Instantiate(levelPrefab);
        auto* level = root.GetComponent<LevelController>();
        // The hub has to be linked before StartGame(), which needs its palette and templates.
        level->gameManager = *hub;
        hub->currentLevelController = *level;
        level->StartGame();
        return *level;
    }

    // The colour set drawn for a runner.
    const ColorSet& SetOf(const LevelController& level, int runner) const {
        // Two lookups: the runner gives a palette index and that gives the set. With colorNumber
        // {4, 0, 5}, runner 2 gets palette entry 5. It needs a level whose draw succeeded, and the
        // reference lasts only until hub->colorSets is resized.
        return hub->colorSets[static_cast<std::size_t>(
            level.colorNumber[static_cast<std::size_t>(runner)])];
    }

    AIController& rival(int i) const {
        // Takes 0 or 1; any value but 0 gives the second rival.
        return *(i == 0 ? player->aiController_0 : player->aiController_1);
    }

    TestHub* hub = nullptr;
    PlayerController* player = nullptr;
    // The constructor overwrites this value with its own argument.
    int bucketCount = 12;
    engine::Prefab levelPrefab;
};

}  // namespace race_test
