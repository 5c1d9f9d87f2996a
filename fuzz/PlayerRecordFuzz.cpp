// The JSON player record: any saved text either fails to read with the record untouched or
// reads into a record whose text reads back to the same text. Numbers the reader takes are
// always numbers the writer can write, floating-point fields included.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "core/data/GameData.h"
#include "engine/storage/JsonUtility.h"

namespace {

// A record with the kinds of field GameData does not have yet.
struct Tuning {
    float speed = 0.5f;
    double rate = 0.25;
    bool on = false;
    std::int64_t big = 0;
    std::vector<float> steps;
    static constexpr auto JsonFields() {
        using engine::JsonField;
        return std::tuple{JsonField{"speed", &Tuning::speed}, JsonField{"rate", &Tuning::rate},
                          JsonField{"on", &Tuning::on}, JsonField{"big", &Tuning::big},
                          JsonField{"steps", &Tuning::steps}};
    }
};

struct Save {
    GameData player;
    Tuning tuning;
    std::vector<Tuning> history;
    static constexpr auto JsonFields() {
        using engine::JsonField;
        return std::tuple{JsonField{"player", &Save::player}, JsonField{"tuning", &Save::tuning},
                          JsonField{"history", &Save::history}};
    }
};

template <class Record>
void RoundTrip(std::string_view text) {
    std::string error;
    Record record;
    const Record before = record;
    if (!engine::JsonUtility::FromJsonOverwrite(text, record, error)) {
        FUZZ_CHECK(!error.empty());
        FUZZ_CHECK(engine::JsonUtility::ToJson(record, error) ==
                   engine::JsonUtility::ToJson(before, error));
        return;
    }
    const auto written = engine::JsonUtility::ToJson(record, error);
    FUZZ_CHECK(written.has_value());
    const auto again = engine::JsonUtility::FromJson<Record>(*written, error);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(engine::JsonUtility::ToJson(*again, error) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    RoundTrip<GameData>(text);
    RoundTrip<Save>(text);
    std::string error;
    if (const auto player = engine::JsonUtility::FromJson<GameData>(text, error))
        FUZZ_CHECK(engine::JsonUtility::ToJson(*player) ==
                   *engine::JsonUtility::ToJson(*player, error));
    return 0;
}
