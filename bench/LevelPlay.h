#pragma once

// The real game, headless, from its loader through the main screen into levels played by
// the autoplay bot, on a fresh player's store: what the busy-level figures of the bench and
// of the instruction counter (tools/LevelFrames.cpp) both play, so that they measure the
// same frames.
//
// A busy frame is one during which a level is on and undecided. The first `kBusySeconds`
// of play hold a few levels; the frames between them (the result popup, the next level
// being built) and those after a level is decided are left out of the busy figure, which
// the whole-run figures of the bench still include.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "core/data/DataManager.h"
#include "core/data/WallClock.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/object/Ref.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/runtime/Engine.h"
#include "engine/storage/PreferenceStore.h"
#include "race/LevelController.h"
#include "race/bot/BotInput.h"
#include "scenes/GameOptions.h"
#include "scenes/SceneRegistry.h"
#include "scenes/input/SteeringTable.h"

namespace bench {

// The seeds the busy figures are played with: each draws its own houses, colours and bot.
inline constexpr std::uint64_t kBusySeeds[] = {1, 2, 3};
inline constexpr int kBusySeconds = 300;

class LevelPlay {
public:
    explicit LevelPlay(std::uint64_t seed)
        : dir_(std::filesystem::temp_directory_path() /
               ("splotchly-levelplay-" + std::to_string(::getpid()) + "-" + std::to_string(seed))),
          store_(std::make_shared<engine::PreferenceStore>(
              engine::PreferenceStoreDef{.directory = dir_})),
          engine_(engine::EngineConfig{.headless = true, .seed = seed}) {
        engine::Debug::UseNoSink();
        DataManager::Bind(store_);
        WallClock::Bind(engine_.calendarClock());
        engine_.AddModule(std::make_unique<engine::Input>(engine_))
            .SetSteering(scenes::SteeringTable::Default());
        engine_.AddModule(std::make_unique<BotInput>());
        scenes::GameOptions play;
        play.autoplay = true;
        // As the program seeds its bot from --seed.
        play.botSeed = seed ^ 0x9e3779b97f4a7c15ULL;
        engine_.screen().width = 540;
        engine_.screen().height = 960;
        scenes::RegisterScenes(engine_.scenes(), play);
        engine_.scenes().LoadScene(0);
    }
    ~LevelPlay() {
        engine_.Shutdown();
        DataManager::Bind(nullptr);
        store_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
        engine::Debug::UseStderr();
    }
    LevelPlay(const LevelPlay&) = delete;
    LevelPlay& operator=(const LevelPlay&) = delete;

    engine::Engine& engine() { return engine_; }

    // Runs frames until a level is on and undecided; false if none came within `frames`.
    bool RunToLevel(int frames = 60 * 60) {
        for (int i = 0; i < frames; ++i) {
            if (LevelOn()) return true;
            engine_.Frame();
        }
        return LevelOn();
    }

    // True while a level is on and undecided (looked up again only once its level is gone).
    bool LevelOn() {
        LevelController* level = level_.Get();
        if (level == nullptr) {
            level = engine_.activeScene().FindObjectOfType<LevelController>();
            level_ = level;
        }
        return level != nullptr && level->gameObject().activeInHierarchy() && !level->isLevelOver;
    }

private:
    std::filesystem::path dir_;
    std::shared_ptr<engine::PreferenceStore> store_;
    engine::Engine engine_;
    engine::Ref<LevelController> level_;
};

}  // namespace bench
