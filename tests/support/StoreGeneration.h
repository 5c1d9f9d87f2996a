#pragma once

#include <cstdint>
#include <string>

#include "engine/storage/PreferenceStore.h"

namespace test {

// The keys one save of the durability writer holds for generation `gen`. Every key depends on
// the generation, so a store whose keys disagree shows a torn save.
class StoreGeneration {
public:
    static constexpr int kCounters = 20;

    // Writes generation `gen` over the store's generation `gen - 1`.
    static void Write(engine::PreferenceStore& store, std::int32_t gen);
    // The generation the store holds, or -1 (with `why` set) when its keys disagree.
    static std::int32_t Read(const engine::PreferenceStore& store, std::string& why);
    // Text of the large string key of a generation.
    static std::string Text(std::int32_t gen);
};

}  // namespace test
