#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/time/Routine.h"
#include "race/ColorSet.h"
#include "race/RaceTally.h"

namespace engine {
class GameObject;
class Prefab;
class Transform;
struct Sprite;
}  // namespace engine

class AIController;
class HouseManager;
class LevelHub;
class SetBucketColor;

// The level in play: a copy of the level template that the hub makes and destroys when the
// next level starts. StartGame sets it up in one call (colour sets, layout, houses, runners,
// then a short routine that colours and tags the buckets); from then on it brings one
// picked-up bucket back each second and recolours a runner's buckets when it moves on to
// its next house part. Index 0 is the first rival, 1 the second, 2 the player.
//
// Whoever creates the level fills `gameManager` before calling StartGame (the hub does in
// InstantiateLevel); the rest of the fields are the level template's.
class LevelController : public engine::Component {
public:
    // Every paint bucket of the level.
    std::vector<engine::Ref<SetBucketColor>> setBucketColors;
    // The level's three colour sets, by runner index (copies of palette entries, which do
    // not change while a level runs).
    std::array<ColorSet, 3> colorSets{};
    // Where the houses stand; entry i receives the house of runner i.
    std::vector<engine::Ref<engine::Transform>> houseTransformParent;
    // The layout variants; exactly one is shown.
    std::vector<engine::Ref<engine::GameObject>> levelType;
    // The hub.
    engine::Ref<LevelHub> gameManager;
    // Palette indices drawn for this level, by runner index.
    std::vector<int> colorNumber;
    // The houses, by runner index.
    std::vector<engine::Ref<HouseManager>> playerHouse = std::vector<engine::Ref<HouseManager>>(3);
    // The variant shown; -1 before StartGame.
    int levelTypeIndex = -1;
    // Buckets hidden at the last check, by index into setBucketColors.
    std::vector<int> disableItems;
    // The pattern that marks each runner's team on its house marker, by runner index
    // (may be empty: the marker then keeps its template picture).
    std::vector<std::shared_ptr<const engine::Sprite>> teamMarks;

    // True once a runner has finished its house: the level is decided and takes no more paint.
    bool isLevelOver = false;
    // Ticks, knock-downs and the result of this level so far.
    RaceTally tally;

    // Sets the level up; called once by its creator right after creating it.
    void StartGame();
    // Marks the level decided (won by runner `winner`) and stops every runner's pending paint
    // tick; false when it already was (a later finisher is ignored).
    bool EndLevel(int winner = -1);
    // Ends the level in play with no winner (a run's time limit): input off, rivals away,
    // the level-failed screen, as for a loss; false when the level was already decided.
    bool StopUnfinished();
    // How far runner `index`'s house has got: its finished parts plus the target fill of the
    // part under way (what its marker shows), 0 to 3.
    float PaintedParts(int index) const;
    // Counts a paint tick that used paint, by runner index; nothing once the level is decided.
    void CountPaintTick(int runner);
    // Counts a runner knocked over by a car.
    void CountKnockdown();
    // Appends one palette index not yet drawn.
    void GetColorNumber();
    HouseManager* GetPlayerHouse() const;
    HouseManager* GetAIHouse(int index) const;
    // The colour of `colorSet` for the part the house paints now (opaque black for none).
    static engine::Color GetColorByHouseManager(const HouseManager* houseManager,
                                                const ColorSet& colorSet);
    // The player's or a rival's paint colour for its current part.
    void SetPlayerContainerColor(const ColorSet& colorSet);
    void SetAIContainerColor(AIController* aiController, const ColorSet& colorSet);
    // First colouring of every shown bucket.
    void SetColorsInBucket();
    // Brings one hidden bucket back, with a new owner (the player favoured, or in a close race
    // an even draw among the three).
    void GetDisableBucket();
    // The player moved on to its next part.
    void UpdateToNext();
    void UpdatePlayerBuckets(const ColorSet& colorSet);
    // A rival moved on to its next part.
    void UpdateToNext_AI(int index, std::string_view tag);
    void UpdatePlayerBuckets_AI(std::string_view tag, const ColorSet& colorSet);
    // Body colours.
    // KEPT-UNCALLED: nothing calls it; kept with the peers' vocabulary (CONVENTIONS.md).
    void SetPlayerColor(engine::Color color);
    void SetAIColor(AIController* aiController, engine::Color color);
    // Starts the once-a-second bucket loop on a loop component of this object.
    void LoopInitialize();
    void LoopPerSecond() { GetDisableBucket(); }
    // Builds the house of runner i from house template houseIndex under houseParent; the copy
    // is named after its parent.
    void InstantiateHouse(engine::Transform& houseParent, int i, int houseIndex);
    // Runner preparation steps of StartGame.
    void InitPlayerController();
    void InitPlayerContainer();
    void InitAIContainer(AIController* aiController);

    // Routine: hide, show, colour the buckets, then start the bucket loop.
    engine::Routine ColorBucketInit();

private:
    void ColorBucket(SetBucketColor& bucket, int owner);
};
