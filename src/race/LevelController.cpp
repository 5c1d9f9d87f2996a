/*
 * Sets up a race and keeps it supplied with paint: it draws a colour set for each of three
 * runners, shows one layout, builds the houses, prepares the runners and then colours the buckets
 * from a coroutine. The runner index ties these together, selecting the colour set, the house and
 * the bucket tag. Paint colours come from the part a house is on, so the houses must exist before
 * runners or buckets are coloured. During play, hidden buckets return one at a time with a newly
 * drawn owner. EndLevel freezes the tally and stops the painting.
 */
#include "race/LevelController.h"

#include <algorithm>

#include "core/data/Constants.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/Transform.h"
#include "engine/random/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "race/AIController.h"
#include "race/ContainerUpdate.h"
#include "race/HouseElements.h"
#include "race/HouseManager.h"
#include "race/LevelHub.h"
#include "race/PlayerController.h"
#include "race/SetBucketColor.h"
#include "toolkit/BaseBehaviour.h"

namespace {

// A returning bucket goes to the player when this draw (0..1) is at least the bias: about
// 73 % of returns, against 13 % for each rival.
constexpr float kPlayerReturnBias = 0.4f;

// Looked up afresh on each call and null when there is no player, so callers test the result
// before using it.
PlayerController* Player() { return PlayerController::instance.Get(); }

// The rivals are reached through the player, so without a player there are no rivals either. Any
// index other than AI_0_INDEX answers the second rival.
AIController* Rival(int index) {
    PlayerController* player = Player();
    if (player == nullptr) return nullptr;
    return (index == Constants::AI_0_INDEX ? player->aiController_0 : player->aiController_1).Get();
}

// True for a bucket that is set and switched on itself; the state of its parents is not looked at.
bool Shown(const engine::Ref<SetBucketColor>& bucket) {
    return bucket && bucket->gameObject().activeSelf();
}

}  // namespace

// Runs the set-up in a fixed order: colours, layout, houses, runners, containers, paint colours,
// buckets. A missing hub or too small a palette stops it before anything is built, while a missing
// layout or house template is logged and the rest goes on.
void LevelController::StartGame() {
    if (!gameManager) {
        engine::Debug::LogError(
            "LevelController: StartGame needs the hub; set gameManager before calling it");
        return;
    }
    // Draws left from an earlier start would count as taken and would also fill the first three
    // places read below.
    colorNumber.clear();
    // Every bucket may be hidden at once: the list of hidden ones never grows in play.
    disableItems.reserve(setBucketColors.size());
    // Starts the clock for this race and puts the other tally fields back to their defaults.
    tally = RaceTally{.startSeconds = time().timeAsDouble};
    // Three distinct draws need three sets; fewer would never end.
    if (gameManager->colorSets.size() < 3) {
        engine::Debug::LogError(
            "LevelController: the palette holds " + std::to_string(gameManager->colorSets.size()) +
            " colour sets; a level needs at least 3 distinct ones. Add sets to the palette.");
        return;
    }
    // The order of the draws assigns the sets to runners: if the draws are 4, 0 and 2, runner 0
    // gets palette set 4, runner 1 set 0 and runner 2 set 2.
    for (int k = 0; k < 3; ++k) GetColorNumber();
    for (int k = 0; k < 3; ++k) {
        engine::Debug::Log("Color ID: " + std::to_string(colorNumber[static_cast<std::size_t>(k)]));
        colorSets[static_cast<std::size_t>(k)] =
            gameManager
                ->colorSets[static_cast<std::size_t>(colorNumber[static_cast<std::size_t>(k)])];
    }

    // Hides every variant first, so that one left switched on in the scene does not stay visible
    // beside the one drawn below.
    for (const auto& variant : levelType)
        if (variant) variant->SetActive(false);
    if (levelType.empty()) {
        engine::Debug::LogError(
            "LevelController: the level has no layout variants; no obstacles are shown");
    } else {
        levelTypeIndex = engine::Random::Range(0, static_cast<int>(levelType.size()));
        if (const auto& shown = levelType[static_cast<std::size_t>(levelTypeIndex)])
            shown->SetActive(true);
    }

    const int templates = static_cast<int>(gameManager->houseManager.size());
    const int b = engine::Random::Range(0, templates);
    // The first level uses template 0 whatever was drawn; later levels use the draw. All houses of
    // a level share the one template, so the runners have the same shape to paint.
    const int houseIndex = gameManager->defaultGameData().currentLevelNumber == 1 ? 0 : b;
    if (templates == 0)
        engine::Debug::LogError(
            "LevelController: the hub has no house templates; no houses are built");
    if (playerHouse.size() < houseTransformParent.size())
        playerHouse.resize(houseTransformParent.size());
    // The position in houseTransformParent becomes the runner index of the house, so the parents
    // must be listed in runner order. An empty entry leaves that runner without a house.
    for (std::size_t i = 0; i < houseTransformParent.size() && templates > 0; ++i)
        if (houseTransformParent[i])
            InstantiateHouse(*houseTransformParent[i], static_cast<int>(i), houseIndex);

    InitPlayerController();
    // A container ignores colours until InitContainer has taken its column's material, so the
    // containers are prepared before the paint colours are handed out below.
    InitPlayerContainer();
    if (PlayerController* player = Player()) {
        InitAIContainer(player->aiController_0.Get());
        InitAIContainer(player->aiController_1.Get());
    }
    // Every runner starts with its own paint colour for its first part, whether or not the
    // first colouring gives it a bucket.
    SetPlayerContainerColor(colorSets[Constants::PLAYER_INDEX]);
    SetAIContainerColor(Rival(Constants::AI_0_INDEX), colorSets[Constants::AI_0_INDEX]);
    SetAIContainerColor(Rival(Constants::AI_1_INDEX), colorSets[Constants::AI_1_INDEX]);

    StartCoroutine(ColorBucketInit(), "ColorBucketInit");
}

// Draws until it finds a set not yet taken, so the palette must hold more sets than have been
// drawn already. With three sets and two taken, a draw succeeds one time in three.
void LevelController::GetColorNumber() {
    const int count = static_cast<int>(gameManager->colorSets.size());
    for (;;) {
        const int r = engine::Random::Range(0, count);
        engine::Debug::Log("Random Color: " + std::to_string(r));
        if (std::find(colorNumber.begin(), colorNumber.end(), r) == colorNumber.end()) {
            colorNumber.push_back(r);
            return;
        }
    }
}

HouseManager* LevelController::GetPlayerHouse() const {
    return GetAIHouse(Constants::PLAYER_INDEX);
}

// Serves the player as well as the rivals, since houses are stored by runner index. Answers null
// for an index out of range or a place with no house, and callers must allow for that.
HouseManager* LevelController::GetAIHouse(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= playerHouse.size()) return nullptr;
    return playerHouse[static_cast<std::size_t>(index)].Get();
}

// Picks the colour for the part the house is on now. With no house, or before InitHouseManager has
// chosen a part, the answer is black.
engine::Color LevelController::GetColorByHouseManager(const HouseManager* houseManager,
                                                      const ColorSet& colorSet) {
    if (houseManager == nullptr) return engine::Color::black();
    switch (houseManager->houseElement) {
        case HouseElements::Door:
            return colorSet.doorColor;
        case HouseElements::Roof:
            return colorSet.roofColor;
        case HouseElements::Wall:
            return colorSet.wallColor;
        case HouseElements::None:
            break;
    }
    return engine::Color::black();
}

// Gives the new colour to the runner, its spray container and the house marker together, so the
// three agree.
void LevelController::SetPlayerContainerColor(const ColorSet& colorSet) {
    PlayerController* player = Player();
    if (player == nullptr) return;
    const engine::Color c = GetColorByHouseManager(GetPlayerHouse(), colorSet);
    player->currentColor = c;
    player->UpdatePlayerSprayContainerColor(c);
    player->UpdateHouseManagerNotification(c);
}

void LevelController::SetAIContainerColor(AIController* aiController, const ColorSet& colorSet) {
    if (aiController == nullptr) return;
    const engine::Color c = GetColorByHouseManager(GetAIHouse(aiController->index), colorSet);
    aiController->currentColor = c;
    aiController->UpdateAISprayContainerColor(c);
}

// The colour is what players see, while the tag is how UpdatePlayerBuckets and
// UpdatePlayerBuckets_AI later find a runner's buckets, so both are set together. `owner` indexes
// colorSets directly and must be 0 to 2.
void LevelController::ColorBucket(SetBucketColor& bucket, int owner) {
    const HouseManager* house = GetAIHouse(owner);
    bucket.SetColor(GetColorByHouseManager(house, colorSets[static_cast<std::size_t>(owner)]));
    if (owner == Constants::PLAYER_INDEX)
        bucket.SetTagPlayer();
    else if (owner == Constants::AI_0_INDEX)
        bucket.SettTagAI_0();
    else
        bucket.SettTagAI_1();
}

// Gives each visible bucket an owner by an independent draw, so the shares are uneven and a runner
// may get none: with six buckets, a given runner is left out about 9% of the time. The literal
// indexes used here must agree with the runner constants.
void LevelController::SetColorsInBucket() {
    for (const auto& bucket : setBucketColors) {
        if (!Shown(bucket)) continue;
        const int r = engine::Random::Range(0, 3);
        if (r == Constants::PLAYER_INDEX) {
            bucket->SetTagPlayer();
            SetPlayerContainerColor(colorSets[2]);
        } else if (r == Constants::AI_0_INDEX) {
            bucket->SettTagAI_0();
            SetAIContainerColor(Rival(0), colorSets[0]);
        } else {
            bucket->SettTagAI_1();
            SetAIContainerColor(Rival(1), colorSets[1]);
        }
        bucket->SetColor(
            GetColorByHouseManager(GetAIHouse(r), colorSets[static_cast<std::size_t>(r)]));
    }
}

// Brings back one randomly chosen hidden bucket with a new owner.
void LevelController::GetDisableBucket() {
    disableItems.clear();
    for (std::size_t i = 0; i < setBucketColors.size(); ++i)
        if (setBucketColors[i] && !setBucketColors[i]->gameObject().activeSelf())
            disableItems.push_back(static_cast<int>(i));
    // With every bucket out there is nothing to return, and the draw below needs at least one
    // entry.
    if (disableItems.empty()) return;
    const int j = engine::Random::Range(0, static_cast<int>(disableItems.size()));
    SetBucketColor& bucket =
        *setBucketColors[static_cast<std::size_t>(disableItems[static_cast<std::size_t>(j)])];
    // An even draw among the three runners, which the next step hands to the player 60% of the
    // time. The remaining 40% keeps the even split, 13.3% each, so the player ends up with 60 +
    // 13.3 = 73.3%.
    int r = engine::Random::Range(0, 3);
    // A close race leaves the owner to the even draw: the rivals get their fair share of the
    // paint that comes back, so they keep up once the first field is used up.
    if (!gameManager->closeRace && engine::Random::Value() >= kPlayerReturnBias)
        r = Constants::PLAYER_INDEX;
    // Done while the bucket is still hidden, so it does not appear with its former owner's colour
    // and tag.
    ColorBucket(bucket, r);
    bucket.gameObject().SetActive(true);
}

// The colour is read from the house's current part, so houseElement must already have moved on
// when this is called.
void LevelController::UpdateToNext() { UpdatePlayerBuckets(colorSets[Constants::PLAYER_INDEX]); }

// Hidden buckets can be passed over, because GetDisableBucket colours them afresh when they
// return.
void LevelController::UpdatePlayerBuckets(const ColorSet& colorSet) {
    const engine::Color c = GetColorByHouseManager(GetPlayerHouse(), colorSet);
    for (const auto& bucket : setBucketColors)
        if (Shown(bucket) && bucket->gameObject().CompareTag("Player")) bucket->SetColor(c);
    // The runner's paint follows its new part even when none of its buckets is out.
    SetPlayerContainerColor(colorSet);
}

// `index` and `tag` must name the same rival: the index picks the colour set, while the tag picks
// the house, the buckets and the runner. Index 1 with tag "AI_0" would put the second rival's
// colours on the first.
void LevelController::UpdateToNext_AI(int index, std::string_view tag) {
    if (index < 0 || index > 1) return;
    UpdatePlayerBuckets_AI(tag, colorSets[static_cast<std::size_t>(index)]);
}

void LevelController::UpdatePlayerBuckets_AI(std::string_view tag, const ColorSet& colorSet) {
    // The tag is turned back into a runner index; an unknown tag gives -1 and the call changes
    // nothing.
    const int index = tag == "AI_0" ? 0 : tag == "AI_1" ? 1 : -1;
    if (index < 0) return;
    const engine::Color c = GetColorByHouseManager(GetAIHouse(index), colorSet);
    for (const auto& bucket : setBucketColors)
        if (Shown(bucket) && bucket->gameObject().CompareTag(tag)) bucket->SetColor(c);
    SetAIContainerColor(Rival(index), colorSet);
}

void LevelController::SetPlayerColor(engine::Color color) {
    if (PlayerController* player = Player()) player->UpdatePlayerColor(color);
}

void LevelController::SetAIColor(AIController* aiController, engine::Color color) {
    if (aiController != nullptr) aiController->UpdateAIColor(color);
}

// Adds a repeating component on each call, so it is meant to run once per level; a second call
// would make buckets come back from two loops.
void LevelController::LoopInitialize() {
    auto& loop = gameObject().AddComponent<BaseBehaviour>();
    loop.repeatRate = Constants::BUCKET_SPAWN_REPEAT_RATE;
    loop.delay = 0;
    // The callback holds a Ref and tests it, so a tick that comes after this controller is gone
    // does nothing.
    loop.loopEvent.push_back([self = engine::Ref<LevelController>(*this)] {
        if (self) self->LoopPerSecond();
    });
}

// Builds the house of runner `i` under its parent and files it in playerHouse. The place is
// written even when the copy has no HouseManager, so it then holds null rather than an earlier
// house.
void LevelController::InstantiateHouse(engine::Transform& houseParent, int i, int houseIndex) {
    const auto& templates = gameManager->houseManager;
    if (houseIndex < 0 || static_cast<std::size_t>(houseIndex) >= templates.size()) return;
    engine::GameObject& copy =
        scene().Instantiate(templates[static_cast<std::size_t>(houseIndex)], &houseParent);
    // The copy takes its parent's name ("HousePlayer", ...): a runner knows its own house by
    // the name above the collider it runs into.
    copy.name = houseParent.gameObject().name;
    copy.SetActive(true);
    HouseManager* house = copy.GetComponent<HouseManager>();
    if (static_cast<std::size_t>(i) >= playerHouse.size())
        playerHouse.resize(static_cast<std::size_t>(i) + 1);
    playerHouse[static_cast<std::size_t>(i)] = house;
    if (house == nullptr) {
        engine::Debug::LogError("LevelController: house template " + std::to_string(houseIndex) +
                                " has no HouseManager on its root");
        return;
    }
    // StopSplatterParticles passes this index on when it stops the spray sound, so it must be the
    // runner's own.
    house->runnerIndex = i;
    if (static_cast<std::size_t>(i) < teamMarks.size() && teamMarks[static_cast<std::size_t>(i)] &&
        house->notificationSprite)
        house->notificationSprite->sprite = teamMarks[static_cast<std::size_t>(i)];
    // Chooses the wall as the first part. Without it the runner's paint would come out black, as
    // the part would still be None.
    house->InitHouseManager();
    // Door and roof start full in their default colours, so they look whole, while the wall starts
    // empty for the first paint step.
    house->DoorColorUpdate(gameManager->doorDefaultColor, true);
    house->RoofColorUpdate(gameManager->roofDefaultColor, true);
    house->WallColorUpdate(gameManager->wallDefaultColor, false);
}

void LevelController::InitPlayerController() {
    if (PlayerController* player = Player()) {
        // Set before the runner's own set-up, so that the set-up can already reach the level.
        player->currentLevel = *this;
        player->InitPlayerController();
    }
}

void LevelController::InitPlayerContainer() {
    if (PlayerController* player = Player(); player != nullptr && player->containerUpdate)
        player->containerUpdate->InitContainer();
}

void LevelController::InitAIContainer(AIController* aiController) {
    if (aiController == nullptr) return;
    aiController->currentLevel = *this;
    aiController->gameObject().SetActive(true);
    aiController->InitAIController();
    if (aiController->containerUpdate) aiController->containerUpdate->InitContainer();
}

// Spreads the opening over 1.1 s: buckets hidden for 0.5 s, shown, given owners 0.1 s later, and
// the return loop started 0.5 s after that. They must be shown before SetColorsInBucket, which
// skips hidden ones.
engine::Routine LevelController::ColorBucketInit() {
    for (const auto& bucket : setBucketColors)
        if (bucket) bucket->gameObject().SetActive(false);
    co_await engine::Seconds{0.5};
    for (const auto& bucket : setBucketColors)
        if (bucket) bucket->gameObject().SetActive(true);
    co_await engine::Seconds{0.1};
    SetColorsInBucket();
    co_await engine::Seconds{0.5};
    LoopInitialize();
}

// The first call decides the result and answers true; later calls answer false and leave winner,
// time and scores as they were. A winner of -1 means that nobody won.
bool LevelController::EndLevel(int winner) {
    if (isLevelOver) return false;
    isLevelOver = true;
    tally.winner = winner;
    tally.endSeconds = time().timeAsDouble;
    // Taken from the fill targets, so a paint step still easing on screen counts in full.
    tally.rivalBest =
        std::max(PaintedParts(Constants::AI_0_INDEX), PaintedParts(Constants::AI_1_INDEX));
    // A tick already scheduled would otherwise finish a part after the result is known.
    if (PlayerController* player = Player()) player->InvokeCancleDoPaint();
    for (int index : {Constants::AI_0_INDEX, Constants::AI_1_INDEX})
        if (AIController* rival = Rival(index)) rival->CancelInvoke();
    return true;
}

// The check comes first so that a race already decided is not marked unfinished. Otherwise the
// tally is closed without a winner, the player is released and the failure display is shown.
bool LevelController::StopUnfinished() {
    if (isLevelOver) return false;
    tally.unfinished = true;
    EndLevel(-1);
    if (PlayerController* player = Player()) player->ReleasePlayerController();
    if (gameManager) gameManager->DisplayLevelFailed();
    return true;
}

// Scores a house as finished parts plus the fill of the current one, relying on the order Wall,
// Door, Roof. A house on its door with a target of 0.4 scores 1.4. Clamping makes the full level
// 1.01 count as 1 and the empty -0.01 as 0, so scores stay within 0 to 3.
float LevelController::PaintedParts(int index) const {
    const HouseManager* house = GetAIHouse(index);
    if (house == nullptr) return 0;
    const auto fill = [](float target) { return std::clamp(target, 0.0f, 1.0f); };
    switch (house->houseElement) {
        case HouseElements::Wall:
            return fill(house->tempval_wall);
        case HouseElements::Door:
            return 1 + fill(house->tempval_door);
        case HouseElements::Roof:
            return 2 + fill(house->tempval_roof);
        case HouseElements::None:
            break;
    }
    return 0;
}

// Both rivals share one counter: any index other than the player's adds to rivalTicks. Ticks after
// the finish are ignored, so the totals match the recorded end time.
void LevelController::CountPaintTick(int runner) {
    if (isLevelOver) return;
    if (runner == Constants::PLAYER_INDEX)
        ++tally.playerTicks;
    else
        ++tally.rivalTicks;
}

// A fall after the finish leaves the recorded tally unchanged.
void LevelController::CountKnockdown() {
    if (!isLevelOver) ++tally.knockdowns;
}
