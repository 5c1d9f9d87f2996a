#pragma once

#include <vector>

#include "core/data/GameData.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Prefab.h"
#include "engine/object/Ref.h"
#include "race/ColorSet.h"

class LevelController;

namespace engine {
class GameObject;
}

// What a level and its runners need of the game hub. The hub sits in a folder above the
// race and derives from this class: it fills the fields as a scene editor would and answers
// the hooks. The race never sees the hub's own class, so nothing includes upwards.
class LevelHub : public engine::Component {
public:
    // House templates, one per shape; a template's root carries a HouseManager. Level 1
    // always builds the first.
    std::vector<engine::Prefab> houseManager;
    // The palette a level draws its three colour sets from; it needs at least three.
    std::vector<ColorSet> colorSets;
    // Colours of house parts before they are painted.
    engine::Color doorDefaultColor = engine::Color(0.8f, 0.78f, 0.74f);
    engine::Color roofDefaultColor = engine::Color(0.8f, 0.78f, 0.74f);
    engine::Color wallDefaultColor = engine::Color(0.8f, 0.78f, 0.74f);
    // The level in play; empty before the first level.
    engine::Ref<LevelController> currentLevelController;

    // The saved player record (the race reads the level number and the player's name).
    virtual GameData& defaultGameData() = 0;
    // Puts a knocked-down runner back where its body lies, after its time off.
    virtual void ResetPlayer(engine::GameObject& ragdoll, engine::GameObject& current) = 0;
    // The burst where a bucket is picked up.
    virtual void InstantiateParticle(engine::Vector3 pos, engine::Color color) = 0;
};
