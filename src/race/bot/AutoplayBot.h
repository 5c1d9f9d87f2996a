#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "race/WalkGrid.h"
#include "race/bot/BotTuning.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class BotInput;
class LevelController;
class LevelHub;
class PlayerController;

// Plays the game as a person would, through the stick and taps of the BotInput module: taps
// the buttons named in `tapButtons` when no level is in play (tap to start, the result
// screens' continue buttons), and in a level walks to the nearest shown bucket of its own,
// brings the paint home and holds against the house until the container is dry, then goes
// again; it waits or steps back when a car would hit it. It reads the level the way a player
// sees the screen (where things are, what its container and its house show) and never
// changes the game's state. Its reaction time and aim are BotTuning's.
class AutoplayBot : public engine::Component {
public:
    // What the bot is after.
    enum class Goal : std::uint8_t { Idle, Bucket, Home, Paint, Lift, Dodge, Tap };

    BotTuning tuning;
    // The hub (for the level in play) and the player's runner; filled by the scene.
    engine::Ref<LevelHub> hub;
    engine::Ref<PlayerController> player;
    // Object names of the buttons to tap when no level is in play, first match wins.
    std::vector<std::string> tapButtons;
    // The ground the bot finds its way over.
    WalkGrid::Def walkArea;
    // Seeds the bot's own random source (aim error, side steps); the game's draws are not
    // touched, so a recorded run replays with the same game.
    std::uint64_t seed = 1;

    Goal goal() const { return goal_; }
    const WalkGrid& walkGrid() const { return grid_; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    struct Car {
        engine::Ref<engine::GameObject> object;
        engine::Vector3 last, velocity;
        float halfX = 1.4f, halfZ = 0.7f;
    };
    engine::Vector2 Decide(BotInput& hands, double now, float dt);
    void TapThrough(BotInput& hands, double now);
    void NewLevel(LevelController& level);
    void TrackCars(float dt);
    // A unit ground direction toward `goal` along the walk grid's path.
    engine::Vector3 Steer(engine::Vector3 from, engine::Vector3 goal, double now);
    // `wanted` (a velocity), or a safer one when a car would hit the runner.
    engine::Vector3 AvoidCars(engine::Vector3 at, engine::Vector3 wanted, double now);
    // Waiting, or a step back out of the lane: the first that no car hits, else the latest hit.
    engine::Vector3 ChooseDodge(engine::Vector3 at, engine::Vector3 wanted) const;
    // Seconds until a car would hit a runner that makes the moves already on their way to the
    // thumb for the reaction time and then moves with `velocity`; infinity when none within
    // the look-ahead.
    float FirstHit(engine::Vector3 at, engine::Vector3 velocity) const;
    // Where those moves take the runner in `t` seconds (t at most the reaction time).
    engine::Vector3 LaggedWalk(float t) const;
    engine::Vector3 StickVelocity(engine::Vector2 stick) const;
    engine::Vector3 WithAimError(engine::Vector3 direction, float dt);
    engine::Vector2 Stick(engine::Vector3 direction) const;
    float Gaussian();

    Goal goal_ = Goal::Idle;
    engine::Ref<LevelController> level_;
    WalkGrid grid_;
    std::vector<Car> cars_;
    std::vector<engine::Vector3> path_;
    engine::Vector3 pathGoal_;
    double replanAt_ = 0;
    engine::Vector3 runnerLast_, runnerVelocity_;
    bool runnerSeen_ = false;
    // Progress check for getting unstuck.
    engine::Vector3 progressFrom_;
    double progressAt_ = 0;
    double sidestepUntil_ = 0;
    engine::Vector3 sidestep_;
    double dodgeUntil_ = 0;
    engine::Vector3 dodge_;
    // Thumb lifted until then (a new press follows).
    double liftUntil_ = 0;
    double staleContactUntil_ = 0;
    double dryAt_ = -1;
    // The reaction delay: stick positions by the time they were decided.
    std::vector<std::pair<double, engine::Vector2>> pending_;
    // LaggedWalk at each step of the look-ahead, for the frame being decided.
    std::vector<engine::Vector3> lagged_;
    engine::Vector2 held_;
    float aimError_ = 0;
    // Tapping: the button in view, since when, and no second tap before tapAgain_.
    engine::Ref<engine::Button> tapSeen_;
    double tapSince_ = 0, tapAgain_ = 0;
    std::mt19937_64 random_;
};
