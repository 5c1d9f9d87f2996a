// Rich-text markup: any label text splits into runs that view the text in order, without
// overlap, each with a finite, positive size, for any base size.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "engine/text/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(float)) return 0;
    float base = 0;
    std::memcpy(&base, data, sizeof base);
    const std::string_view text(reinterpret_cast<const char*>(data) + sizeof base,
                                size - sizeof base);
    std::vector<engine::TextRun> runs;
    for (const float baseSize : {base, 24.0f}) {
        engine::RichText::Parse(text, engine::Color::white(), false, baseSize, runs);
        const char* cursor = text.data();
        for (const engine::TextRun& r : runs) {
            FUZZ_CHECK(!r.text.empty());
            FUZZ_CHECK(r.text.data() >= cursor &&
                       r.text.data() + r.text.size() <= text.data() + text.size());
            cursor = r.text.data() + r.text.size();
            FUZZ_CHECK(std::isfinite(r.sizeScale) && r.sizeScale > 0);
        }
    }
    const std::string plain = engine::RichText::StripTags(text);
    FUZZ_CHECK(plain.size() <= text.size());
    return 0;
}
