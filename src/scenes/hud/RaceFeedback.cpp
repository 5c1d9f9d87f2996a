/*
 * Turns changes in the race into effects by comparing each frame with the last. LateUpdate drives
 * it: Restart takes a baseline when the level controller changes, then Runner and House compare
 * the three runners and houses with their Watch entries, and the loss of the controls is read as
 * the end of the level. Ducked music and the container's pop are timers counted down in the same
 * method. Build must have set the references and effects before the first frame.
 */
#include "scenes/hud/RaceFeedback.h"

#include <algorithm>
#include <cstdio>

#include "core/data/Constants.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "managers/sound/SoundController.h"
#include "race/AIController.h"
#include "race/ContainerUpdate.h"
#include "race/HouseElements.h"
#include "race/HouseManager.h"
#include "race/LevelController.h"
#include "race/LevelHub.h"
#include "race/ParticleColorUpdate.h"
#include "race/PlayerController.h"
#include "scenes/audio/GameSounds.h"
#include "scenes/camera/CameraShake.h"
#include "scenes/hud/FlyUpTexts.h"
#include "scenes/particles/ParticleTemplates.h"
#include "scenes/ui/Brand.h"

namespace scenes {
namespace {

using engine::Vector3;

// Why these: a pop of the container a quarter of a second long reads as "got it" without
// getting in the way of the run; the fly-ups start over the runner's name.
constexpr float kPopSeconds = 0.25f, kPopGrowth = 0.45f;
constexpr float kFlyUpHeight = 2.7f;
// Where on a house its bursts go: in front of the wall, at the height of the part.
constexpr float kHouseFront = 0.8f;
// Bursts that may play at once: three knock-downs and three finished parts.
constexpr int kBurstsAhead = 6;

// The wall colour stands for the whole team. `index` is a runner index, the same one used for
// playerHouse and watch_.
engine::Color TeamColour(const LevelController& level, int index) {
    return level.colorSets[static_cast<std::size_t>(index)].wallColor;
}

// Measured from the house's parent where it has one, otherwise from the house itself.
Vector3 HouseSpot(const HouseManager& house, float height) {
    const engine::Transform* parent = house.transform().parent();
    const Vector3 at = parent != nullptr ? parent->position() : house.transform().position();
    return at + Vector3(0, height, kHouseFront);
}

}  // namespace

// Takes the state of the new level as already seen, so that houses and containers left different
// by the last level do not set off bursts or texts. counts_ is not cleared, so its totals run on
// from level to level.
void RaceFeedback::Restart(LevelController& level) {
    level_ = engine::Ref<LevelController>(level);
    for (int i = 0; i < 3; ++i) {
        Watch& w = watch_[static_cast<std::size_t>(i)];
        w = {};
        if (HouseManager* house = level.playerHouse[static_cast<std::size_t>(i)].Get())
            w.part = static_cast<int>(house->houseElement);
    }
    PlayerController& p = *player;
    // The player's slot is 2 here while Runner gets it from Constants::PLAYER_INDEX, so the two
    // must agree; slots 0 and 1 belong to the two AI runners.
    watch_[2].active = p.gameObject().activeSelf();
    watch_[2].carried = p.containerUpdate ? p.containerUpdate->containerCount : 0;
    for (int r = 0; r < 2; ++r)
        if (AIController* ai = (r == 0 ? p.aiController_0 : p.aiController_1).Get()) {
            watch_[static_cast<std::size_t>(r)].active = ai->gameObject().activeSelf();
            watch_[static_cast<std::size_t>(r)].carried =
                ai->containerUpdate ? ai->containerUpdate->containerCount : 0;
        }
    controlling_ = p.touchControl && p.touchControl->activeSelf();
}

void RaceFeedback::Play(const engine::Ref<engine::AudioSource>& source) {
    if (!source) return;
    // The effects follow the sound switch as the game's own effect sources do.
    if (SoundController::ButtonClick) source->mute = SoundController::ButtonClick->mute;
    source->Play();
}

void RaceFeedback::Duck() {
    if (!SoundController::BgPlay) return;
    // A negative music_ means no volume is stored. Storing it only then keeps a second duck during
    // the first from taking the lowered volume as the normal one: from 0.5 the music drops to
    // 0.15, and 0.5 must remain the value to return to.
    if (music_ < 0) music_ = SoundController::BgPlay->volume();
    SoundController::SetBGVolume(music_ * duckedTo);
    duck_ = duckSeconds;
}

// Looks for two changes in a runner: its object going off, which is a knock-down, and the player's
// count going up, which is a pickup. Knock-downs burst for all three runners, while the shake, the
// texts and the pop are for the player alone.
void RaceFeedback::Runner(int index, engine::GameObject& runner, int carried,
                          LevelController& level) {
    Watch& w = watch_[static_cast<std::size_t>(index)];
    const bool active = runner.activeSelf();
    const Vector3 at = runner.transform().position();
    const engine::Color team = TeamColour(level, index);
    const bool mine = index == Constants::PLAYER_INDEX;
    if (w.active && !active) {
        // Knocked down: the body flies from where the runner stood.
        ++counts_.knockDowns;
        ParticleColorUpdate::PlayCopy(scene(), burst, burstPool.Get(), at + Vector3(0, 1, 0), team);
        if (mine) {
            if (shake) shake->Kick(1);
            // The amount lost is last frame's count, since `carried` may already be back at zero
            // by the time the runner is seen to be off.
            if (texts && w.carried > 0) {
                char text[16];
                std::snprintf(text, sizeof text, "\xE2\x88\x92%d", w.carried);  // U+2212 minus
                texts->Show(text, at + Vector3(0, kFlyUpHeight, 0), team);
            }
        }
    } else if (active && mine && carried > w.carried) {
        ++counts_.pickups;
        if (texts) {
            char text[16];
            // Shows the difference since the last frame: from 3 to 5 gives one "+2" and counts as
            // one pickup.
            std::snprintf(text, sizeof text, "+%d", carried - w.carried);
            texts->Show(text, at + Vector3(0, kFlyUpHeight, 0), team);
        }
        pop_ = kPopSeconds;
    }
    // Stored in every case, also while the runner is off, so a count that changes meanwhile is not
    // announced on its return.
    w.active = active;
    w.carried = carried;
}

void RaceFeedback::House(int index, LevelController& level) {
    HouseManager* house = level.playerHouse[static_cast<std::size_t>(index)].Get();
    if (house == nullptr) return;
    Watch& w = watch_[static_cast<std::size_t>(index)];
    const int part = static_cast<int>(house->houseElement);
    if (part == w.part) return;
    // The part before this one is done: the wall before the door, the door before the roof.
    const ColorSet& set = level.colorSets[static_cast<std::size_t>(index)];
    // The new part tells which one was finished: now at the door means the wall is done, and
    // another change is taken as the door's.
    const bool wallDone = static_cast<HouseElements>(part) == HouseElements::Door;
    ++counts_.partsDone;
    ParticleColorUpdate::PlayCopy(scene(), burst, burstPool.Get(),
                                  HouseSpot(*house, wallDone ? 1.4f : 0.9f),
                                  wallDone ? set.wallColor : set.doorColor);
    // The burst is for every house, the sound for the player's own.
    if (index == Constants::PLAYER_INDEX) Play(partDone);
    w.part = part;
}

void RaceFeedback::LateUpdate() {
    const float dt = time().deltaTime;
    // Comes before the level checks below, so the music still recovers while there is no level or
    // player.
    if (duck_ > 0 && SoundController::BgPlay) {
        duck_ = std::max(0.0f, duck_ - dt);
        // Held down, then back up over the last half second.
        const float back = std::clamp(1 - duck_ / 0.5f, 0.0f, 1.0f);
        SoundController::SetBGVolume(music_ * (duckedTo + (1 - duckedTo) * back));
        // The volume is fully back at this point; clearing the stored value lets the next Duck
        // read a fresh one.
        if (duck_ <= 0) music_ = -1;
    }
    LevelController* level = hub ? hub->currentLevelController.Get() : nullptr;
    if (level == nullptr || !player) return;
    // Must run before Runner and House, which would otherwise compare the new level with the old
    // one's state.
    if (level_.Get() != level) Restart(*level);
    PlayerController& p = *player;
    Runner(Constants::PLAYER_INDEX, p.gameObject(),
           p.containerUpdate ? p.containerUpdate->containerCount : 0, *level);
    for (int r = 0; r < 2; ++r)
        if (AIController* ai = (r == 0 ? p.aiController_0 : p.aiController_1).Get())
            Runner(r, ai->gameObject(),
                   ai->containerUpdate ? ai->containerUpdate->containerCount : 0, *level);
    for (int i = 0; i < 3; ++i) House(i, *level);

    // The level is decided when the winner's code takes the controls away.
    const bool controlling = p.touchControl && p.touchControl->activeSelf();
    // Acts on the one frame in which the controls go off, so the level is counted once. A missing
    // house counts as a loss, the same as an unfinished roof.
    if (controlling_ && !controlling) {
        HouseManager* own = level->GetPlayerHouse();
        if (own != nullptr && own->CheckCompleteStatus_Roof()) {
            ++counts_.wins;
            if (confetti) {
                confetti->transform().SetPosition(HouseSpot(*own, 5.5f));
                confetti->Play();
            }
            Play(winJingle);
        } else {
            ++counts_.losses;
            Play(failSting);
        }
        Duck();
    }
    controlling_ = controlling;

    // The timer is tested before it is lowered, so the frame that brings it to 0 still sets the
    // scale.
    if (pop_ > 0 && p.containerUpdate && p.containerUpdate->containerColor) {
        pop_ = std::max(0.0f, pop_ - dt);
        if (engine::Transform* container = p.containerUpdate->containerColor->parent()) {
            const float t = 1 - pop_ / kPopSeconds;
            // A parabola that is 0 at both ends and 1 in the middle: the container grows to 1.45
            // after 0.125 s and lands on exactly 1 when t reaches 1.
            const float grow = 1 + kPopGrowth * 4 * t * (1 - t);
            container->SetLocalScale(Vector3::one() * grow);
        }
    }
}

RaceFeedback& RaceFeedback::Build(engine::Scene& s, const engine::Ref<LevelHub>& hub,
                                  const engine::Ref<PlayerController>& player,
                                  const engine::Ref<CameraShake>& shake) {
    engine::GameObject& root = s.CreateGameObject("RaceFeedback");
    auto& feedback = root.AddComponent<RaceFeedback>();
    feedback.hub = hub;
    feedback.player = player;
    feedback.shake = shake;
    feedback.texts = engine::Ref<FlyUpTexts>(
        s.CreateGameObject("FlyUps", &root.transform()).AddComponent<FlyUpTexts>());
    feedback.burst = ParticleTemplates::BucketBurst();
    // The pool is built from the burst prefab, so the prefab has to be set first.
    feedback.burstPool =
        engine::Ref<engine::ObjectPool>(ParticleTemplates::Pool(s, feedback.burst, kBurstsAhead));
    // Confetti: three colours of paper thrown up over the house, drifting down slowly.
    engine::GameObject& confetti = s.CreateGameObject("Confetti", &root.transform());
    confetti.transform().SetLocalEulerAngles({-90, 0, 0});  // the cones point up
    const engine::Color colours[] = {Brand::sun, Brand::coral, Brand::teal};
    // The first colour sits on the Confetti object itself and the other two on its children, so
    // placing that one transform over the house moves all three.
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& layer =
            i == 0 ? confetti : s.CreateGameObject("Paper", &confetti.transform());
        auto& paper = layer.AddComponent<engine::ParticleSystem>();
        paper.startColor = colours[i];
        paper.duration = 2.2f;
        paper.bursts = {{0, 45}, {0.35f, 30}};
        paper.shapeAngle = 50;
        paper.shapeRadius = 1.2f;
        paper.startSpeed = 7.5f;
        paper.startLifetime = 2.2f;
        paper.startSize = 0.2f;
        paper.endSizeFactor = 0.8f;
        paper.gravityModifier = 0.45f;
        // A seed of its own for each layer keeps the three colours from flying in the same
        // pattern.
        paper.randomSeed = 2701u + static_cast<std::uint32_t>(i);
        if (i == 0) feedback.confetti = engine::Ref<engine::ParticleSystem>(paper);
    }
    // The sounds, their own sources beside the game's: each plays when asked, never by itself.
    const struct {
        const char* name;
        std::shared_ptr<const engine::AudioClip> (*clip)();
        float volume;
        engine::Ref<engine::AudioSource> RaceFeedback::*field;
    } sounds[] = {{"PartDone", GameSounds::PartDone, 0.8f, &RaceFeedback::partDone},
                  {"WinJingle", GameSounds::WinJingle, 0.9f, &RaceFeedback::winJingle},
                  {"FailSting", GameSounds::FailSting, 0.8f, &RaceFeedback::failSting}};
    // Each row of the table names the member that receives its source, so a new sound needs a row
    // and a field. The child is off while its source is filled in, and goes on once clip and
    // volume are set.
    for (const auto& sound : sounds) {
        engine::GameObject& child = s.CreateGameObject(sound.name, &root.transform());
        child.SetActive(false);
        auto& source = child.AddComponent<engine::AudioSource>();
        source.clip = sound.clip();
        source.SetVolume(sound.volume);
        child.SetActive(true);
        feedback.*sound.field = engine::Ref<engine::AudioSource>(source);
    }
    return feedback;
}

}  // namespace scenes
