#pragma once

#include <array>

#include "engine/object/Component.h"
#include "engine/object/ObjectPool.h"
#include "engine/object/Prefab.h"
#include "engine/object/Ref.h"

namespace engine {
class AudioSource;
class GameObject;
class ParticleSystem;
class Scene;
class Transform;
}  // namespace engine
class LevelController;
class LevelHub;
class PlayerController;

namespace scenes {

class CameraShake;
class FlyUpTexts;

// What the player sees and hears as the race goes, read off the race each frame and changing
// nothing of it: a pickup's "+1" and a pop of the container on the back; a knock-down's shake
// of the camera, a burst in the team's colour and a "-N" for the paint lost; a finished part's
// burst on its house and, on the player's own, a sound; confetti and a jingle for a won level,
// a sting for a lost one, with the music ducked under both.
class RaceFeedback : public engine::Component {
public:
    engine::Ref<LevelHub> hub;
    engine::Ref<PlayerController> player;
    engine::Ref<CameraShake> shake;
    engine::Ref<FlyUpTexts> texts;
    // The burst of a knock-down and of a finished part, tinted per use, and its pool.
    engine::Prefab burst;
    engine::Ref<engine::ObjectPool> burstPool;
    // The confetti over the player's house for a won level.
    engine::Ref<engine::ParticleSystem> confetti;
    engine::Ref<engine::AudioSource> partDone, winJingle, failSting;
    // The music while a jingle or a sting plays, as a share of its own volume.
    float duckedTo = 0.3f;
    float duckSeconds = 2.2f;

    // What happened since the last frame, for tests.
    struct Counts {
        int pickups = 0, knockDowns = 0, partsDone = 0, wins = 0, losses = 0;
    };
    const Counts& counts() const { return counts_; }

    // Builds the feedback with its effects and sounds for the race's player and camera.
    static RaceFeedback& Build(engine::Scene& scene, const engine::Ref<LevelHub>& hub,
                               const engine::Ref<PlayerController>& player,
                               const engine::Ref<CameraShake>& shake);

protected:
    void LateUpdate() override;

private:
    struct Watch {
        bool active = true;
        int carried = 0;
        int part = 0;
        bool finished = false;
    };
    void Restart(LevelController& level);
    void Runner(int index, engine::GameObject& runner, int carried, LevelController& level);
    void House(int index, LevelController& level);
    void Play(const engine::Ref<engine::AudioSource>& source);
    void Duck();
    engine::Ref<LevelController> level_;
    std::array<Watch, 3> watch_{};
    Counts counts_{};
    float pop_ = 0, duck_ = 0, music_ = -1;
    bool controlling_ = false;
};

}  // namespace scenes
