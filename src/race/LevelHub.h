#pragma once

#include <functional>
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
    // Where a knocked-down runner stands up again for a body resting at a point. The block
    // fills it to keep runners inside the fences and off the roadway, so that a car does not
    // knock a runner over again the moment it is back; empty, the resting place itself.
    std::function<engine::Vector3(engine::Vector3)> returnPlace;
    // A close race: a bucket that comes back goes to any of the three runners alike, instead
    // of to the player three times in four. Off by default.
    bool closeRace = false;

    engine::Vector3 ReturnPlace(engine::Vector3 restingPlace) const {
        return returnPlace ? returnPlace(restingPlace) : restingPlace;
    }

    // The saved player record (the race reads the level number and the player's name).
    virtual GameData& defaultGameData() = 0;
    // Puts a knocked-down runner back where its body lies, after its time off.
    virtual void ResetPlayer(engine::GameObject& ragdoll, engine::GameObject& current) = 0;
    // The burst where a bucket is picked up.
    virtual void InstantiateParticle(engine::Vector3 pos, engine::Color color) = 0;
    // The result screens, shown once a level is decided.
    virtual void DisplayLevelComplete() = 0;
    virtual void DisplayLevelFailed() = 0;
};
