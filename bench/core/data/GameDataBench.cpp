#include <benchmark/benchmark.h>

#include "core/data/GameData.h"
#include "engine/storage/JsonUtility.h"

namespace {

// The player record to its compact JSON text, as every save does.
void BM_GameDataToJson(benchmark::State& state) {
    GameData data{
        .userGems = 120, .playerName = "Painter", .currentLevelNumber = 57, .factIndex = 3};
    for (auto _ : state) benchmark::DoNotOptimize(engine::JsonUtility::ToJson(data));
}
BENCHMARK(BM_GameDataToJson);

// The record read back from its text, as every start does.
void BM_GameDataFromJson(benchmark::State& state) {
    const std::string text =
        engine::JsonUtility::ToJson(GameData{.userGems = 120, .currentLevelNumber = 57});
    std::string error;
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::JsonUtility::FromJson<GameData>(text, error));
}
BENCHMARK(BM_GameDataFromJson);

}  // namespace
