// The whole game replays bit for bit: three levels on fixed seeds, played with one scripted
// steering pattern, are folded into one hash of what the simulation decides (where the
// runners are, what they carry, how far each house is painted, every log line). The stored
// value changes only when the simulation is meant to change; see CONVENTIONS.md
// ("Determinism hash") for when it may be updated.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "core/data/WallClock.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/log/Debug.h"
#include "engine/runtime/Engine.h"
#include "hub/GameManager.h"
#include "race/AIController.h"
#include "race/ContainerUpdate.h"
#include "race/HouseManager.h"
#include "race/LevelController.h"
#include "race/PlayerController.h"
#include "scenes/SceneRegistry.h"
#include "scenes/input/SteeringTable.h"
#include "support/BoundStore.h"

namespace {

// FNV-1a over the exact bytes of every value folded in.
class StateHash {
public:
    void Add(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            hash_ ^= (v >> (8 * i)) & 0xff;
            hash_ *= 0x100000001b3ull;
        }
    }
    void Add(float v) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v))); }
    void Add(const std::string& text) {
        for (unsigned char c : text) {
            hash_ ^= c;
            hash_ *= 0x100000001b3ull;
        }
        Add(static_cast<std::uint64_t>(text.size()));
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

// Start the level, then walk a fixed loop of directions (two of them at once now and then)
// for the rest of the run.
std::string SteeringScript(int frames) {
    std::string script = "120 click 270 120\n";
    const char* keys[] = {"W", "D", "S", "A", "W", "A"};
    int k = 0;
    for (int frame = 300; frame + 100 < frames; frame += 110, ++k) {
        const char* key = keys[k % 6];
        script += std::to_string(frame) + " key-down " + key + "\n";
        if (k % 4 == 3) script += std::to_string(frame + 20) + " key-down D\n";
        script += std::to_string(frame + 90) + " key-up " + key + "\n";
        if (k % 4 == 3) script += std::to_string(frame + 60) + " key-up D\n";
    }
    return script;
}

void AddRunner(StateHash& hash, engine::GameObject& runner, const ContainerUpdate* container) {
    const engine::Vector3 p = runner.transform().position();
    hash.Add(p.x), hash.Add(p.y), hash.Add(p.z);
    hash.Add(static_cast<std::uint64_t>(runner.activeSelf()));
    hash.Add(static_cast<std::uint64_t>(container ? container->containerCount : -1));
}

void AddState(StateHash& hash) {
    PlayerController* player = PlayerController::instance.Get();
    ASSERT_NE(player, nullptr);
    AddRunner(hash, player->gameObject(), player->containerUpdate.Get());
    for (AIController* rival : {player->aiController_0.Get(), player->aiController_1.Get()}) {
        ASSERT_NE(rival, nullptr);
        AddRunner(hash, rival->gameObject(), rival->containerUpdate.Get());
    }
    LevelController* level = GameManager::Instance->currentLevelController.Get();
    ASSERT_NE(level, nullptr);
    for (const auto& house : level->playerHouse) {
        ASSERT_TRUE(house);
        hash.Add(static_cast<std::uint64_t>(house->houseElement));
        hash.Add(house->WallMaterialValue());
        hash.Add(house->DoorMaterialValue());
        hash.Add(house->RoofMaterialValue());
    }
}

// One level of `frames` frames on `seed`, the state sampled every second of play.
std::uint64_t PlayLevel(std::uint64_t seed, int frames) {
    test::BoundStore store;
    engine::LogCapture log;
    StateHash hash;
    {
        engine::Engine engine(engine::EngineConfig{
            .headless = true,
            .seed = seed,
            .now = engine::CalendarClock::ParseIso8601("2026-12-24T10:00:00Z")});
        WallClock::Bind(engine.calendarClock());
        auto& input = engine.AddModule(std::make_unique<engine::Input>(engine));
        input.SetSteering(scenes::SteeringTable::Default());
        std::string error;
        auto script = engine::InputScript::Parse(SteeringScript(frames), "steering", error);
        EXPECT_TRUE(script) << error;
        if (script) input.SetScript(std::move(*script));
        scenes::RegisterScenes(engine.scenes());
        engine.scenes().LoadScene(0);
        engine.RunFrames(180);
        for (int frame = 180; frame < frames; frame += 60) {
            engine.RunFrames(60);
            AddState(hash);
        }
        engine.Shutdown();
    }
    for (const engine::LogLine& line : log.Lines()) {
        hash.Add(static_cast<std::uint64_t>(line.level));
        hash.Add(line.text);
    }
    return hash.value();
}

TEST(DeterminismTest, ThreeSeededLevelsGiveTheStoredHash) {
    engine::Debug::UseNoSink();
    // Ninety seconds of each level: buckets, painting, cars and knock-downs all happen.
    constexpr int kFrames = 5400;
    const std::uint64_t first = PlayLevel(1, kFrames);
    // The same seed again in the same process: nothing leaks from one run into the next.
    EXPECT_EQ(PlayLevel(1, kFrames), first);
    StateHash all;
    all.Add(first);
    all.Add(PlayLevel(2, kFrames));
    all.Add(PlayLevel(3, kFrames));
    engine::Debug::UseStderr();
    char text[32];
    std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(all.value()));
    EXPECT_STREQ(text, "0xb3a4ed0274a2b764")
        << "the simulation changed; if that was meant, store the new value (CONVENTIONS.md)";
}

}  // namespace
