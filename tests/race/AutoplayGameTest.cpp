// The real game played by the autoplay bot, in process: what a run of levels must hold for
// every level, and the way a runner comes back after a car.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/data/Constants.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Engine.h"
#include "engine/steering/ArriveBehaviour.h"
#include "race/AIController.h"
#include "race/ContainerUpdate.h"
#include "race/LevelController.h"
#include "race/LevelHub.h"
#include "race/PlayerController.h"
#include "race/bot/BotInput.h"
#include "race/bot/BotTuning.h"
#include "scenes/SceneRegistry.h"
#include "scenes/input/SteeringTable.h"
#include "scenes/level/TownLayout.h"
#include "screens/LevelCompleteView.h"
#include "screens/LevelFailedView.h"
#include "screens/manager/UIManager.h"
#include "support/BoundStore.h"

namespace {

// The game from its loader on, with the bot at the controls and a run of `levels` levels.
class BotGame {
public:
    explicit BotGame(int levels, std::uint64_t seed = 7, const BotTuning& tuning = {},
                     float levelCapSeconds = 0)
        : engine_(engine::EngineConfig{.headless = true, .seed = seed}) {
        engine_.AddModule(std::make_unique<engine::Input>(engine_))
            .SetSteering(scenes::SteeringTable::Default());
        engine_.AddModule(std::make_unique<BotInput>());
        scenes::GameOptions play;
        play.autoplay = true;
        play.tuning = tuning;
        play.botSeed = seed;
        play.levels = levels;
        play.levelCapSeconds = levelCapSeconds;
        play.report = [this](std::string_view line) { lines.emplace_back(line); };
        play.finished = [this] { finished = true; };
        scenes::RegisterScenes(engine_.scenes(), play);
        engine_.scenes().LoadScene(0);
    }
    ~BotGame() { engine_.Shutdown(); }

    // Runs frames until `done` says so, the run finishes or `limit` frames have run.
    void RunUntil(const std::function<bool()>& done, long long limit,
                  const std::function<void()>& probe = {}) {
        // The condition is tested before a frame and the probe runs after it, so a value set by
        // the probe ends the loop before another frame starts.
        for (long long i = 0; i < limit && !finished && !done(); ++i) {
            engine_.Frame();
            if (probe) probe();
        }
    }
    engine::Engine& engine() { return engine_; }

    std::vector<std::string> lines;
    bool finished = false;

private:
    // Declared last so that it is destroyed first, before the lines and the flag that its
    // callbacks refer to.
    engine::Engine engine_;
};

class AutoplayGameTest : public ::testing::Test {
protected:
    // Turns off the normal log output for a long run. The captured log still receives the messages
    // that the test counts, and TearDown restores stderr for later tests.
    void SetUp() override { engine::Debug::UseNoSink(); }
    void TearDown() override { engine::Debug::UseStderr(); }
    test::BoundStore store;
    engine::LogCapture log;
};

TEST_F(AutoplayGameTest, EveryLevelHasOneResultAndNoRivalStandsIdleWithAnEmptyContainerForLong) {
    // Each decided level: frames from the finishing tick to its result screen, and the winner.
    std::vector<std::pair<long long, int>> shown;
    // The level whose decision has already been noted. Comparing against it keeps decidedAt at the
    // first frame on which the result was seen, although the tally stays decided afterwards.
    engine::Ref<LevelController> decided;
    long long decidedAt = 0;
    int winner = -1;
    bool screenUp = false;
    constexpr int kLevels = 3;
    BotGame game(kLevels);
    struct Watch {
        engine::Vector3 anchor;
        double since = 0;
        bool watching = false;
    };
    Watch watch[2];
    double longestIdle = 0;
    const auto probe = [&] {
        PlayerController* player = PlayerController::instance.Get();
        // No player exists yet while the loader runs, so those frames are skipped.
        if (player == nullptr) return;
        const double now = game.engine().time().timeAsDouble;
        const long long frame = game.engine().time().frameCount;
        LevelController* level =
            player->gameManager ? player->gameManager->currentLevelController.Get() : nullptr;
        if (level != nullptr && level->tally.decided() && decided.Get() != level) {
            decided = *level;
            decidedAt = frame;
            winner = level->tally.winner;
        }
        using UIScreenManager::UIManager;
        // The mapping is tested first because the screens are looked up through the manager.
        // Either result screen counts as up.
        const bool up = UIManager::m_screenMapping &&
                        (UIManager::GetScreen<LevelCompleteView>()->IsScreenActive() ||
                         UIManager::GetScreen<LevelFailedView>()->IsScreenActive());
        // Records just the change from hidden to shown, so a screen that stays up for many frames
        // adds one entry, and a second appearance would make the list too long.
        if (up && !screenUp) shown.emplace_back(frame - decidedAt, winner);
        screenUp = up;
        for (int r = 0; r < 2; ++r) {
            AIController* rival = (r == 0 ? player->aiController_0 : player->aiController_1).Get();
            Watch& w = watch[r];
            // A rival is watched while it is in play and carries nothing. An inactive one, such as
            // a runner knocked down, does not count as idle.
            const bool empty = rival != nullptr && rival->gameObject().activeInHierarchy() &&
                               rival->containerUpdate &&
                               rival->containerUpdate->containerCount == 0;
            const engine::Vector3 at = empty ? rival->transform().position() : engine::Vector3{};
            // The anchor is where the watch began, not the last position, so slow movement adds
            // up. At 0.04 a frame the rival is 0.12 away after three frames, which passes 0.1 and
            // restarts the clock. Storing empty as the watching flag also ends the watch once
            // paint is picked up.
            if (!empty || !w.watching || (at - w.anchor).magnitude() > 0.1f) {
                w = {at, now, empty};
                continue;
            }
            longestIdle = std::max(longestIdle, now - w.since);
        }
    };
    // The limit is 216000 frames, an hour of play at 60 frames a second. It stops a stuck run,
    // which the next check then reports.
    game.RunUntil([] { return false; }, 60LL * 60 * 60, probe);
    ASSERT_TRUE(game.finished) << "the run did not end";
    ASSERT_EQ(game.lines.size(), static_cast<std::size_t>(kLevels + 1));
    EXPECT_EQ(log.Count("Game Complete", engine::LogLevel::Error) +
                  log.Count("Level Failed", engine::LogLevel::Error),
              kLevels);
    EXPECT_LE(longestIdle, 25.0);
    // One result screen a level: 0.7 s after the player's last tick, 0.5 s after a rival's.
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(kLevels));
    // At 60 frames a second 0.7 s is 42 frames and 0.5 s is 30.
    for (const auto& [frames, by] : shown)
        EXPECT_EQ(frames, by == Constants::PLAYER_INDEX ? 42 : 30) << "winner " << by;
}

// A rival leaves its way home only by touching its house, so the way must always get there:
// nowhere in the block (a garden behind the houses, a prop in the lane, a wall it already
// leans on) may hold it. Over many seeds, with the bot at full speed and standing idle (the
// rivals then roam a full field of paint for minutes), no rival heads home for more than 15 s
// without touching its house.
class RivalWayHomeTest : public AutoplayGameTest,
                         public ::testing::WithParamInterface<std::tuple<float, int>> {};

TEST_P(RivalWayHomeTest, ARivalHeadingHomeAlwaysReachesItsHouse) {
    const auto [speed, seed] = GetParam();
    BotTuning tuning;
    tuning.stickDeflection = speed;
    BotGame game(2, static_cast<std::uint64_t>(seed), tuning, 300);
    double since[2] = {-1, -1};
    double longest = 0;
    engine::Vector3 where;
    const auto probe = [&] {
        PlayerController* player = PlayerController::instance.Get();
        if (player == nullptr) return;
        const double now = game.engine().time().timeAsDouble;
        for (int r = 0; r < 2; ++r) {
            AIController* rival = (r == 0 ? player->aiController_0 : player->aiController_1).Get();
            const bool heading = rival != nullptr && rival->gameObject().activeInHierarchy() &&
                                 rival->arrive && rival->arrive->enabled() &&
                                 !rival->isCollideHouse;
            if (!heading) {
                since[r] = -1;
                continue;
            }
            if (since[r] < 0) since[r] = now;
            if (now - since[r] > longest) {
                longest = now - since[r];
                where = rival->transform().position();
            }
        }
    };
    game.RunUntil([] { return false; }, 60LL * 60 * 12, probe);
    ASSERT_TRUE(game.finished);
    EXPECT_LE(longest, 15.0) << "last at (" << where.x << ", " << where.z << ")";
}

INSTANTIATE_TEST_SUITE_P(FullSpeedAndIdle, RivalWayHomeTest,
                         ::testing::Combine(::testing::Values(1.0f, 0.0f), ::testing::Range(1, 7)));

TEST_F(AutoplayGameTest, ACarHitBringsTheRunnerBackAfterThreePointThreeSecondsWhereItsBodyLay) {
    // A player who never looks out for cars, stepping onto the street just ahead of one.
    BotTuning heedless;
    // With no look-ahead the bot does not dodge the car it is about to be placed in front of.
    heedless.carLookAheadSeconds = 0;
    BotGame game(1, 7, heedless);
    // A value of -1 means the event has not happened yet.
    long long hitFrame = -1, backFrame = -1;
    engine::Vector3 bodyAt, backAt;
    bool wasActive = false, placed = false;
    const auto probe = [&] {
        PlayerController* player = PlayerController::instance.Get();
        if (player == nullptr || !player->touchControl ||
            !player->touchControl->activeInHierarchy())
            return;
        const long long frame = game.engine().time().frameCount;
        const bool active = player->gameObject().activeInHierarchy();
        if (hitFrame < 0 && active)
            for (engine::GameObject* car :
                 game.engine().activeScene().FindGameObjectsWithTag("Vehicles")) {
                const engine::Vector3 c = car->transform().position();
                const engine::Vector3 ahead = car->transform().right();
                // Puts the runner 3 units ahead of the first car found near the middle of the
                // street, along the axis it drives on: a car at x = 5 facing +x puts it at x = 8.
                // This happens once, since moving the runner again each frame would keep it out of
                // the car's reach.
                if (std::fabs(c.x) < 6 && !placed) {
                    player->gameObject().GetComponent<engine::Rigidbody>()->SetPosition(
                        {c.x + ahead.x * 3.0f, 0.1f, c.z});
                    placed = true;
                }
            }
        // The hit is recognised by the runner's object going from active to inactive.
        if (wasActive && !active && hitFrame < 0) hitFrame = frame;
        // Overwritten each frame while the runner is away, so it ends as the body's last position
        // before the return.
        if (hitFrame >= 0 && !active)
            if (const engine::GameObject* body =
                    game.engine().activeScene().Find("PlayerRagdoll(Clone)"))
                bodyAt = body->transform().position();
        if (hitFrame >= 0 && !wasActive && active) {
            backFrame = frame;
            backAt = player->transform().position();
        }
        // Updated last, because both the hit and the return are found by comparing this frame with
        // the one before.
        wasActive = active;
    };
    game.RunUntil([&] { return backFrame >= 0; }, 60LL * 60 * 20, probe);
    ASSERT_GE(hitFrame, 0) << "the bot was never hit";
    ASSERT_GE(backFrame, 0);
    // 3.3 s is 198 frames, and the tolerance of one and a half frames accepts 197 to 199.
    EXPECT_NEAR(static_cast<double>(backFrame - hitFrame) / 60.0, 3.3, 1.5 / 60);
    // The body may lie on the roadway, so its place goes through the same adjustment before the
    // comparison. Height is left out.
    const engine::Vector3 expected = scenes::TownLayout::SafeStandingPlace(bodyAt);
    EXPECT_NEAR(backAt.x, expected.x, 0.05f);
    EXPECT_NEAR(backAt.z, expected.z, 0.05f);
}

}  // namespace
