/*
 * Writes and checks a set of preferences that are all computed from one generation number. Write
 * replaces the previous generation's values in place, and Read takes the generation from the first
 * counter, then recomputes what the other keys must hold. Both sides use the same formulas and key
 * helpers, so a change to one must be matched in the other.
 */
#include "support/StoreGeneration.h"

#include <bit>

namespace test {

namespace {
std::string CounterKey(int i) { return "counter-" + std::to_string(i); }
std::string MarkerKey(std::int32_t gen) { return "marker-" + std::to_string(gen); }
}  // namespace

// Generation 100 gives 3 * 997 + 1 = 2992 letters 'w', then "#100". The generation must not be
// negative, since a negative remainder would turn into a huge length.
std::string StoreGeneration::Text(std::int32_t gen) {
    // Varies in length from a few bytes to tens of pages so saves differ in size.
    return std::string(static_cast<std::size_t>(gen % 97) * 997 + 1,
                       static_cast<char>('a' + gen % 26)) +
           "#" + std::to_string(gen);
}

void StoreGeneration::Write(engine::PreferenceStore& store, std::int32_t gen) {
    for (int i = 0; i < kCounters; ++i) store.SetInt(CounterKey(i), gen);
    store.SetFloat("half", static_cast<float>(gen) * 0.5f);
    store.SetString("text", Text(gen));
    // The same key changes kind from one generation to the next.
    switch (gen % 3) {
        case 0:
            store.SetInt("shape", gen);
            break;
        case 1:
            store.SetFloat("shape", static_cast<float>(gen));
            break;
        default:
            store.SetString("shape", std::to_string(gen));
            break;
    }
    // Removing the previous marker keeps one marker in the store, so the key count stays the same
    // from save to save.
    store.DeleteKey(MarkerKey(gen - 1));
    store.SetInt(MarkerKey(gen), gen);
}

std::int32_t StoreGeneration::Read(const engine::PreferenceStore& store, std::string& why) {
    const std::int32_t gen = store.GetInt(CounterKey(0), -1);
    const auto fail = [&](std::string what) {
        why = "generation " + std::to_string(gen) + ": " + what;
        return -1;
    };
    // A missing first counter reads as -1 and stops here, before a negative generation can reach
    // Text.
    if (gen < 0) return fail("no counter");
    for (int i = 1; i < kCounters; ++i) {
        if (store.GetInt(CounterKey(i), -1) != gen) return fail(CounterKey(i) + " differs");
    }
    // Compares bit patterns, so the float must come back exactly as it was written, with no
    // tolerance.
    if (std::bit_cast<std::uint32_t>(store.GetFloat("half", -1.0f)) !=
        std::bit_cast<std::uint32_t>(static_cast<float>(gen) * 0.5f)) {
        return fail("half differs");
    }
    if (store.GetString("text") != Text(gen)) return fail("text differs");
    // Looks at the stored value itself, because its kind must match the generation as well as its
    // content.
    const engine::PreferenceStore::Value* shape = store.Find("shape");
    const bool shapeOk =
        shape != nullptr &&
        ((gen % 3 == 0 && *shape == engine::PreferenceStore::Value(gen)) ||
         (gen % 3 == 1 && *shape == engine::PreferenceStore::Value(static_cast<float>(gen))) ||
         (gen % 3 == 2 && *shape == engine::PreferenceStore::Value(std::to_string(gen))));
    if (!shapeOk) return fail("shape differs");
    if (store.HasKey(MarkerKey(gen - 1))) return fail("old marker still there");
    if (store.GetInt(MarkerKey(gen), -1) != gen) return fail("marker missing");
    // The four keys beside the counters are half, text, shape and the marker. The total catches
    // stray keys that the checks above do not ask for.
    if (store.Count() != kCounters + 4) return fail("key count " + std::to_string(store.Count()));
    return gen;
}

}  // namespace test
