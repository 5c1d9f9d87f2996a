// Many levels of the real game played by the autoplay bot in one process, for the balance
// report and the soak. One CSV line per decided level on standard output:
//   seed,run,level,winner,seconds,player_ticks,rival_ticks,knockdowns,still_count,still_seconds,
//   rival_best,arrive_max
// (rival_best: the better rival's painted parts at the level's end; arrive_max: the longest
// time, in seconds, a rival spent heading home without touching its house.)
// (still: a rival standing within half a metre for 3 s or more while it is neither painting
// nor knocked down). With --soak K, every K levels a line on standard error:
//   soak levels=N rss_kib=R hwm_kib=H objects=O tweens=T timed_calls=C routines=U
// With --shares 1, after each level a line on standard error says where the runners' time
// went (see TimeShares).
// Usage: level_runs --levels N [--seed S] [--soak K] [--reaction S] [--aim-error DEG]
//                   [--trip BUCKETS] [--shares 1] [--bot-speed F] [--level-cap SECONDS]
//                   [--close-race 1]
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "core/data/DataManager.h"
#include "core/data/WallClock.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/object/Scene.h"
#include "engine/runtime/Engine.h"
#include "engine/steering/ArriveBehaviour.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/TimedCalls.h"
#include "engine/tween/TweenSystem.h"
#include "hub/GameManager.h"
#include "race/AIController.h"
#include "race/ContainerUpdate.h"
#include "race/HouseManager.h"
#include "race/LevelController.h"
#include "race/PlayerController.h"
#include "race/SetBucketColor.h"
#include "race/bot/AutoplayBot.h"
#include "race/bot/BotInput.h"
#include "scenes/SceneRegistry.h"
#include "scenes/input/SteeringTable.h"

namespace {

namespace fs = std::filesystem;

// Reads one number from the status text that Linux serves for this process. The field name must
// include its colon; from "VmRSS:   5120 kB" atol skips the spaces, stops at the unit and gives
// 5120. The result is -1 when the file can't be opened or has no such field.
long StatusKiB(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::size_t n = std::strlen(field);
    while (std::getline(in, line))
        if (line.compare(0, n, field) == 0) return std::atol(line.c_str() + n);
    return -1;
}

// Watches both rivals for standing still where they should be moving.
class StillWatch {
public:
    void Probe(double now) {
        PlayerController* player = PlayerController::instance.Get();
        if (player == nullptr) return;
        for (int r = 0; r < 2; ++r) {
            AIController* rival = (r == 0 ? player->aiController_0 : player->aiController_1).Get();
            Watch& w = watch_[r];
            // Touching the house stands for painting and an inactive object for being knocked
            // down, so this is true only when the rival ought to be on the move.
            const bool moving = rival != nullptr && rival->gameObject().activeInHierarchy() &&
                                !rival->isCollideHouse;
            const engine::Vector3 at = moving ? rival->transform().position() : engine::Vector3{};
            // The distance is taken from where the watch began, not from the last frame, so a slow
            // drift also ends the episode once it passes half a metre.
            if (!moving || !w.watching || (at - w.anchor).magnitude() > 0.5f) {
                // Time is added when an episode ends, and from its very start: still from 10.0 to
                // 14.5 adds 4.5 s, while a pause of 2.9 s was never counted and adds nothing.
                if (w.counted) seconds_ += now - w.since;
                w = {at, now, moving, false};
                continue;
            }
            // The flag makes an episode count once, however long it goes on.
            if (!w.counted && now - w.since >= 3.0) {
                w.counted = true;
                ++count_;
            }
        }
    }
    // Episodes and seconds since the last call.
    void Take(int& count, double& seconds, double now) {
        // An episode still going on is split between two reports. Still from 10 to 18 with a call
        // at 15 gives one episode and 5 s now, then none and 3 s next time, because the start
        // moves to 15 and the counted flag stays set.
        for (Watch& w : watch_)
            if (w.counted) {
                seconds_ += now - w.since;
                w.since = now;
            }
        count = count_;
        seconds = seconds_;
        count_ = 0;
        seconds_ = 0;
    }

private:
    struct Watch {
        engine::Vector3 anchor;
        double since = 0;
        bool watching = false;
        bool counted = false;
    };
    Watch watch_[2];
    int count_ = 0;
    double seconds_ = 0;
};

// The longest a rival has been heading home (arrive on) without touching its own house.
class ArriveWatch {
public:
    void Probe(double now) {
        PlayerController* player = PlayerController::instance.Get();
        if (player == nullptr) return;
        for (int r = 0; r < 2; ++r) {
            AIController* rival = (r == 0 ? player->aiController_0 : player->aiController_1).Get();
            const bool heading = rival != nullptr && rival->gameObject().activeInHierarchy() &&
                                 rival->arrive && rival->arrive->enabled() &&
                                 !rival->isCollideHouse;
            if (!heading) {
                // A negative start marks a rival that is not heading home, so its next heading is
                // timed afresh.
                since_[r] = -1;
                continue;
            }
            if (since_[r] < 0) {
                since_[r] = now;
                startAt_[r] = rival->transform().position();
            }
            // Both rivals share one record, renewed while the heading is still under way, so one
            // that has not ended is reported too.
            if (now - since_[r] > longest_) {
                from_ = startAt_[r];
                longest_ = now - since_[r];
                who_ = r;
                where_ = rival->transform().position();
            }
        }
    }
    // The longest heading home since the last call; one that lasted over 15 s is described
    // on standard error.
    double Take(int level) {
        const double longest = longest_;
        if (longest > 15)
            std::fprintf(stderr,
                         "level %d: rival %d headed home %.1f s without touching it, "
                         "last at (%.2f, %.2f), from (%.2f, %.2f)\n",
                         level, who_, longest, where_.x, where_.z, from_.x, from_.z);
        // Only the record is cleared. A heading still under way keeps its start and is measured
        // from there again after the call.
        longest_ = 0;
        return longest;
    }

private:
    double since_[2] = {-1, -1};
    double longest_ = 0;
    int who_ = 0;
    engine::Vector3 where_, from_, startAt_[2];
};

// Where the runners' time goes in a level, for tuning: each rival's seconds painting, heading
// home, roaming with and without paint and lying knocked down, and its roaming speed; the
// bot's seconds per goal; the buckets each runner picked up and how many of its own were in
// view on average; how far each house got (parts done plus the fill of the one under way).
class TimeShares {
public:
    // Frames count only while the player's touch control is active, so seconds_ holds the counted
    // time that Print divides by.
    void Probe(engine::Scene& scene, float dt) {
        PlayerController* player = PlayerController::instance.Get();
        if (player == nullptr || !player->touchControl ||
            !player->touchControl->activeInHierarchy())
            return;
        seconds_ += dt;
        if (auto* level = scene.FindObjectOfType<LevelController>()) {
            // In the arrays of three, 0 and 1 are the rivals and 2 is the player. Progress is
            // overwritten on each frame, so Print shows the last value seen, not a sum.
            for (int r = 0; r < 3; ++r)
                if (const HouseManager* h = r < 2 ? level->GetAIHouse(r) : level->GetPlayerHouse())
                    progress_[r] = Progress(*h);
            // Each active bucket adds the frame's time to the runner whose tag it carries, so
            // dividing by the level's seconds gives an average: three buckets shown for 30 s of a
            // 60 s level make 90 / 60 = 1.5.
            for (const auto& b : level->setBucketColors)
                if (b && b->gameObject().activeInHierarchy())
                    for (int r = 0; r < 3; ++r)
                        if (b->gameObject().CompareTag(kTags[r])) shown_[r] += dt;
            buckets_ = static_cast<int>(level->setBucketColors.size());
        }
        for (int r = 0; r < 2; ++r) {
            AIController* rival = (r == 0 ? player->aiController_0 : player->aiController_1).Get();
            if (rival == nullptr) continue;
            const int carried = rival->containerUpdate ? rival->containerUpdate->containerCount : 0;
            // The first match decides, so an inactive rival is booked as down even if its house or
            // arrive flag is still set. The numbers are the columns of rival_: 0 painting, 1
            // heading home, 2 roaming with paint, 3 roaming without, 4 down.
            const int state = !rival->gameObject().activeInHierarchy()    ? 4
                              : rival->isCollideHouse                     ? 0
                              : rival->arrive && rival->arrive->enabled() ? 1
                              : carried > 0                               ? 2
                                                                          : 3;
            rival_[r][state] += dt;
            // A stint begins on the change into painting, so staying at the house adds no more.
            if (state == 0 && lastState_[r] != 0) {
                ++stints_[r];
                if (lastState_[r] == 1) ++homeStints_[r];
            }
            lastState_[r] = state;
            const engine::Vector3 at = rival->transform().position();
            // Only roaming steps count towards the speed, but the last position is updated in each
            // state; otherwise the whole way home would be added as one jump when roaming resumes.
            if (state >= 2 && state <= 3) roamed_[r] += (at - lastAt_[r]).magnitude();
            lastAt_[r] = at;
            // Only a rise in the container is a pick-up. A rival's rise is halved, so going from 2
            // to 6 counts as two buckets, while the player's rise below is taken as it is.
            if (carried > carried_[r]) picked_[r] += (carried - carried_[r]) / 2;
            carried_[r] = carried;
        }
        const int carried = player->containerUpdate ? player->containerUpdate->containerCount : 0;
        if (carried > carried_[2]) picked_[2] += carried - carried_[2];
        carried_[2] = carried;
        // The goal's number is used directly as an index, so it must stay below the eight slots of
        // bot_.
        if (auto* bot = scene.FindObjectOfType<AutoplayBot>())
            bot_[static_cast<int>(bot->goal())] += dt;
    }
    // Prints the totals and then resets the whole object, including the last states and container
    // counts, so each call closes the account of one level.
    void Print(int level) {
        std::fprintf(stderr, "shares level=%d seconds=%.0f buckets=%d\n", level, seconds_,
                     buckets_);
        for (int r = 0; r < 2; ++r) {
            const double roaming = rival_[r][2] + rival_[r][3];
            std::fprintf(
                stderr,
                "  rival %d: paint %.0f home %.0f roam-with-paint %.0f roam-dry %.0f "
                "down %.0f s; roams at %.2f m/s; picked %d, own in view %.1f; house %.2f/3; "
                "%d stints, %d after heading home\n",
                r, rival_[r][0], rival_[r][1], rival_[r][2], rival_[r][3], rival_[r][4],
                roaming > 0 ? roamed_[r] / roaming : 0.0, picked_[r], shown_[r] / seconds_,
                progress_[r], stints_[r], homeStints_[r]);
        }
        std::fprintf(stderr,
                     "  bot: idle %.0f bucket %.0f home %.0f paint %.0f lift %.0f dodge %.0f s; "
                     "picked %d, own in view %.1f; house %.2f/3\n",
                     bot_[0], bot_[1], bot_[2], bot_[3], bot_[4], bot_[5], picked_[2],
                     shown_[2] / seconds_, progress_[2]);
        *this = {};
    }

private:
    static constexpr const char* kTags[3] = {"AI_0", "AI_1", "Player"};
    // Puts the house on one scale from 0 to 3: the element under way gives the whole part and its
    // fill the fraction, so a door filled to 0.4 gives 1.4. The clamp keeps an overfilled part
    // from reading as progress on the next one.
    static float Progress(const HouseManager& h) {
        switch (h.houseElement) {
            case HouseElements::Wall:
                return std::clamp(h.tempval_wall, 0.0f, 1.0f);
            case HouseElements::Door:
                return 1 + std::clamp(h.tempval_door, 0.0f, 1.0f);
            case HouseElements::Roof:
                return 2 + std::clamp(h.tempval_roof, 0.0f, 1.0f);
            default:
                return 0;
        }
    }
    double seconds_ = 0;
    double rival_[2][5] = {};
    double bot_[8] = {};
    double roamed_[2] = {};
    double shown_[3] = {};
    float progress_[3] = {};
    int picked_[3] = {};
    int carried_[3] = {};
    int buckets_ = 0;
    // The -1 means no frame seen yet, so a rival first seen painting has one stint, but not one
    // after heading home.
    int stints_[2] = {}, homeStints_[2] = {}, lastState_[2] = {-1, -1};
    engine::Vector3 lastAt_[2];
};

}  // namespace

int main(int argc, char** argv) {
    int levels = 0, soakEvery = 0;
    bool showShares = false;
    std::uint64_t seed = 1;
    scenes::GameOptions play;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view arg = argv[i];
        const char* v = argv[i + 1];
        if (arg == "--levels")
            levels = std::atoi(v);
        else if (arg == "--seed")
            seed = std::strtoull(v, nullptr, 10);
        else if (arg == "--soak")
            soakEvery = std::atoi(v);
        else if (arg == "--reaction")
            play.tuning.reactionSeconds = std::strtof(v, nullptr);
        else if (arg == "--aim-error")
            play.tuning.aimErrorDegrees = std::strtof(v, nullptr);
        else if (arg == "--trip")
            play.tuning.bucketsPerTrip = std::atoi(v);
        else if (arg == "--bot-speed")
            play.tuning.stickDeflection = std::strtof(v, nullptr);
        else if (arg == "--level-cap")
            play.levelCapSeconds = std::strtof(v, nullptr);
        else if (arg == "--close-race")
            play.closeRace = std::string_view(v) == "1";
        else if (arg == "--shares")
            showShares = std::string_view(v) == "1";
        else {
            std::fprintf(stderr, "level_runs: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    // atoi gives 0 for text that is no number, so "--levels ten" ends here just like a missing
    // option.
    if (levels < 1) {
        std::fprintf(stderr, "usage: level_runs --levels N [--seed S] [--soak K]\n");
        return 2;
    }
    engine::Debug::UseNoSink();
    // The process id gives each run its own folder, so runs side by side do not share saved
    // preferences.
    const fs::path dir =
        fs::temp_directory_path() / ("splotchly-levels-" + std::to_string(::getpid()));
    auto store =
        std::make_shared<engine::PreferenceStore>(engine::PreferenceStoreDef{.directory = dir});
    DataManager::Bind(store);
    int reported = 0;
    bool finished = false;
    // The report callback captures these by reference, so they are declared outside the block and
    // outlive the engine.
    StillWatch still;
    ArriveWatch arriving;
    TimeShares shares;
    {
        engine::Engine engine(engine::EngineConfig{.headless = true, .seed = seed});
        WallClock::Bind(engine.calendarClock());
        auto& input = engine.AddModule(std::make_unique<engine::Input>(engine));
        input.SetSteering(scenes::SteeringTable::Default());
        engine.AddModule(std::make_unique<BotInput>());
        play.autoplay = true;
        // The bot's seed differs from the engine's but follows from it, so one --seed value fixes
        // both.
        play.botSeed = seed ^ 0x9e3779b97f4a7c15ULL;
        play.levels = levels;
        // Only lines that start with "level " and give all seven fields become a row. The view is
        // copied into a string because sscanf needs a terminated text, which a string_view does
        // not promise.
        play.report = [&](std::string_view line) {
            // "level K winner=W seconds=S player_ticks=P rival_ticks=R knockdowns=D rival_best=B"
            if (line.rfind("level ", 0) != 0) return;
            int number = 0, playerTicks = 0, rivalTicks = 0, knockdowns = 0;
            // Fifteen characters from %15s and the closing zero just fill this.
            char winner[16] = {};
            double seconds = 0, rivalBest = 0;
            if (std::sscanf(std::string(line).c_str(),
                            "level %d winner=%15s seconds=%lf player_ticks=%d rival_ticks=%d "
                            "knockdowns=%d rival_best=%lf",
                            &number, winner, &seconds, &playerTicks, &rivalTicks, &knockdowns,
                            &rivalBest) != 7)
                return;
            int stillCount = 0;
            double stillSeconds = 0;
            still.Take(stillCount, stillSeconds, engine.time().timeAsDouble);
            if (showShares) shares.Print(number);
            const int saved = GameManager::Instance
                                  ? GameManager::Instance->defaultGameData().currentLevelNumber
                                  : 0;
            // The arguments are worked out first, so a long heading home found by arriving.Take is
            // described on standard error before this row is written.
            std::printf("%llu,%d,%d,%s,%.2f,%d,%d,%d,%d,%.1f,%.2f,%.1f\n",
                        static_cast<unsigned long long>(seed), number, saved, winner, seconds,
                        playerTicks, rivalTicks, knockdowns, stillCount, stillSeconds, rivalBest,
                        arriving.Take(number));
            // Without the flush, rows sent to a pipe or file could wait in the buffer and be lost
            // if the process were killed.
            std::fflush(stdout);
            ++reported;
            if (soakEvery > 0 && reported % soakEvery == 0) {
                engine::Scene& scene = engine.activeScene();
                // A scene without a tween system shows as -1, which sets it apart from one with no
                // tweens running.
                const auto* tweens = scene.FindSystem<engine::TweenSystem>();
                std::fprintf(stderr,
                             "soak levels=%d rss_kib=%ld hwm_kib=%ld objects=%zu tweens=%d "
                             "timed_calls=%zu routines=%zu\n",
                             reported, StatusKiB("VmRSS:"), StatusKiB("VmHWM:"),
                             scene.objects().size(), tweens ? tweens->ActiveCount() : -1,
                             scene.timedCalls().PendingCount(), scene.routines().Count());
            }
        };
        play.finished = [&] {
            finished = true;
            engine.Quit();
        };
        scenes::RegisterScenes(engine.scenes(), play);
        engine.scenes().LoadScene(0);
        // The probes run after the frame and use the engine's time, the same clock the callback
        // passes to Take; the differences hold only within one clock.
        while (!engine.quitRequested()) {
            engine.Frame();
            still.Probe(engine.time().timeAsDouble);
            arriving.Probe(engine.time().timeAsDouble);
            if (showShares) shares.Probe(engine.activeScene(), engine.time().deltaTime);
        }
        engine.Shutdown();
    }
    // The engine is gone by now, so the store can be unbound and released and its folder removed,
    // in that order. The error code keeps a failed removal from throwing or changing the exit
    // status.
    DataManager::Bind(nullptr);
    store.reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
    // Success needs both the finished callback and one parsed row per level asked for: 49 rows out
    // of 50 end with 1.
    return finished && reported == levels ? 0 : 1;
}
