/*
 * Drives a preference store with a seeded stream of random sets and deletes and checks it against
 * a plain std::map that receives the same changes. Each round opens a store on the same directory,
 * compares it with the map as loaded, applies its operations and compares again. A mismatch at the
 * start of a round therefore points to saving or loading, one at the end to the operations
 * themselves. The one random engine runs through all the generators, so an added or removed draw
 * changes the keys and values that follow it.
 */
#include <gtest/gtest.h>

#include <bit>
#include <map>
#include <random>

#include "engine/log/Debug.h"
#include "engine/storage/PreferenceStore.h"
#include "support/TempDirectory.h"

namespace engine {
namespace {

using Value = PreferenceStore::Value;

// Keys and strings that stress the text handling: empty, very long, multi-byte UTF-8, bytes
// that are not UTF-8 and embedded zero bytes.
std::string RandomText(std::mt19937& rng) {
    static const std::vector<std::string> pieces = {"a",
                                                    "Z",
                                                    " ",
                                                    "'",
                                                    "\"",
                                                    ";",
                                                    "%",
                                                    "_",
                                                    "\\",
                                                    "é",
                                                    "ß",
                                                    "名前",
                                                    "🎨",
                                                    "\xff\xfe",
                                                    std::string(1, '\0'),
                                                    "DROP TABLE prefs;--",
                                                    "\n",
                                                    "\t"};
    const int shape = std::uniform_int_distribution<int>(0, 9)(rng);
    if (shape == 0) return "";
    const std::size_t length = shape == 1 ? 5000 + rng() % 20000 : 1 + rng() % 12;
    std::string text;
    while (text.size() < length) text += pieces[rng() % pieces.size()];
    return text;
}

Value RandomValue(std::mt19937& rng) {
    switch (rng() % 3) {
        case 0:
            return static_cast<std::int32_t>(rng());
        case 1:
            // Any 32-bit pattern can come up here, including infinities, denormals and NaNs with
            // odd payloads.
            return std::bit_cast<float>(static_cast<std::uint32_t>(rng()));
        default:
            return RandomText(rng);
    }
}

// Floats compare by bits so that NaN and -0 count as themselves.
bool SameValue(const Value& a, const Value& b) {
    // The equal index is also what lets std::get<float>(b) succeed below; it throws when b holds
    // another kind.
    if (a.index() != b.index()) return false;
    if (const auto* f = std::get_if<float>(&a)) {
        return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

void ExpectMatches(const PreferenceStore& store, const std::map<std::string, Value>& model,
                   int round) {
    // Equal counts plus every model key being found also rules out extra keys in the store. A
    // failed ASSERT leaves only this function, so the calling test carries on.
    ASSERT_EQ(store.Count(), model.size()) << "round " << round;
    for (const auto& [key, value] : model) {
        const Value* found = store.Find(key);
        ASSERT_NE(found, nullptr) << "round " << round << " lost key of " << key.size() << " bytes";
        EXPECT_TRUE(SameValue(*found, value))
            << "round " << round << " key of " << key.size() << " bytes";
    }
}

TEST(PreferenceStorePropertyTest, RandomKeysAndValuesSurviveSaveAndReopen) {
    Debug::UseNoSink();
    test::TempDirectory dir;
    const PreferenceStoreDef def{.directory = dir.Path()};
    std::mt19937 rng(7);
    std::map<std::string, Value> model;
    std::vector<std::string> keys;
    for (int round = 0; round < 30; ++round) {
        {
            PreferenceStore store(def);
            ExpectMatches(store, model, round);
            for (int op = 0; op < 60; ++op) {
                // 0 to 4 reuse an earlier key, 5 to 8 set a value under a new random text, and 9
                // deletes. The list of keys is not pruned, so a reused key may be one that
                // DeleteAll has removed.
                const int what = static_cast<int>(rng() % 10);
                // Reuse old keys often so that overwrites and kind changes happen.
                std::string key =
                    !keys.empty() && what < 5 ? keys[rng() % keys.size()] : RandomText(rng);
                if (what == 9) {
                    store.DeleteKey(key);
                    model.erase(key);
                    continue;
                }
                const Value value = RandomValue(rng);
                std::visit(
                    [&](const auto& v) {
                        using V = std::decay_t<decltype(v)>;
                        if constexpr (std::is_same_v<V, std::int32_t>) {
                            store.SetInt(key, v);
                        } else if constexpr (std::is_same_v<V, float>) {
                            store.SetFloat(key, v);
                        } else {
                            store.SetString(key, v);
                        }
                    },
                    value);
                model.insert_or_assign(key, value);
                // The move has to come last, because the store and the model both read the key
                // before it.
                keys.push_back(std::move(key));
            }
            // Round 20 is even, so an explicit Save follows the clearing, and round 21 must open
            // on an empty store.
            if (round == 20) {
                store.DeleteAll();
                model.clear();
            }
            ExpectMatches(store, model, round);
            // Every other round relies on the save at destruction.
            if (round % 2 == 0) {
                ASSERT_TRUE(store.Save());
            }
        }
    }
    // Round 29 is odd, so this last reopening reads what a destructor saved. The round number -1
    // marks it in failure messages.
    PreferenceStore store(def);
    ExpectMatches(store, model, -1);
    Debug::UseStderr();
}

}  // namespace
}  // namespace engine
