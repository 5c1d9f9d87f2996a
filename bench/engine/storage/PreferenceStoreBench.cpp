/*
 * Times a preference store in a real folder: setting and reading one key, saving 100 changed keys,
 * and opening a store that holds 100. Each benchmark makes its own ScratchStore, so no keys carry
 * over from one to the next. Filling the store for a save or an open stays out of the measured
 * time, by pausing the timer or by running before the loop.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/storage/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;

// A store in a fresh temporary folder, removed afterwards.
struct ScratchStore {
    fs::path dir;
    std::unique_ptr<engine::PreferenceStore> store;
    ScratchStore() {
        std::string pattern = (fs::temp_directory_path() / "splotchly-bench-XXXXXX").string();
        // mkdtemp writes the name it picks over the six X's, so it needs a writable buffer and
        // pattern cannot be const.
        dir = mkdtemp(pattern.data());
        store =
            std::make_unique<engine::PreferenceStore>(engine::PreferenceStoreDef{.directory = dir});
    }
    ~ScratchStore() {
        // Close the store before its folder is deleted; without this line the member would be
        // destroyed only after remove_all had run.
        store.reset();
        fs::remove_all(dir);
    }
};

std::vector<std::string> Keys(int n) {
    std::vector<std::string> keys;
    for (int i = 0; i < n; ++i) keys.push_back("NutritionData-ValueMaxLimit-" + std::to_string(i));
    return keys;
}

// One SetInt and one GetInt on a store of 100 keys.
void BM_SetGetInt(benchmark::State& state) {
    engine::Debug::UseNoSink();
    ScratchStore s;
    const auto keys = Keys(100);
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string& key = keys[i++ % keys.size()];
        // i has already moved on here, so key 0 gets 1 on the first pass and 101 on the next, and
        // each write changes the value.
        s.store->SetInt(key, static_cast<int>(i));
        benchmark::DoNotOptimize(s.store->GetInt(key));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetGetInt);

// One SetString of a 20-byte save string and one GetString.
void BM_SetGetString(benchmark::State& state) {
    engine::Debug::UseNoSink();
    ScratchStore s;
    const auto keys = Keys(100);
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string& key = keys[i++ % keys.size()];
        s.store->SetString(key, "0.123456789012345,42");
        benchmark::DoNotOptimize(s.store->GetString(key));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetGetString);

// Save() after changing all 100 keys (strings and ints): one transaction, fsync included.
void BM_SaveHundredKeys(benchmark::State& state) {
    engine::Debug::UseNoSink();
    ScratchStore s;
    const auto keys = Keys(100);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new round number gives every key a value it did not hold at the last save: in round 3,
        // key 0 gets 3 and key 1 gets "0.3,12".
        ++round;
        for (std::size_t k = 0; k < keys.size(); ++k) {
            if (k % 2 == 0) {
                s.store->SetInt(keys[k], round);
            } else {
                s.store->SetString(keys[k], "0." + std::to_string(round) + ",12");
            }
        }
        state.ResumeTiming();
        if (!s.store->Save()) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveHundredKeys)->Unit(benchmark::kMicrosecond);

// Opening a healthy store of 100 keys, as every start does: the checks and the load.
void BM_OpenHundredKeys(benchmark::State& state) {
    engine::Debug::UseNoSink();
    ScratchStore s;
    const auto keys = Keys(100);
    for (std::size_t k = 0; k < keys.size(); ++k) s.store->SetString(keys[k], "0.5,12");
    // Close the filled store, so that the loop is alone in opening this folder.
    s.store.reset();
    const engine::PreferenceStoreDef def{.directory = s.dir};
    for (auto _ : state) {
        // The store is destroyed at the end of each pass, so the measured time includes closing
        // it.
        engine::PreferenceStore store(def);
        if (store.Count() != keys.size()) state.SkipWithError("the store lost keys");
    }
}
BENCHMARK(BM_OpenHundredKeys)->Unit(benchmark::kMicrosecond);

}  // namespace
