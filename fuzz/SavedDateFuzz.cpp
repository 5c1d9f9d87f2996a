// The saved dates, both text forms: any text either reads as a date whose text is that text
// again, or does not read; and any moment (the input's first 8 bytes, as seconds from 1970,
// up to about 285,000 years either way) is written as a text that reads back, the same moment
// to the second within the years 1 to 9999 and the nearest end outside them.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "core/data/DateText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace std::chrono;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto local = DateText::ParseLocal(text))
        FUZZ_CHECK(DateText::FormatLocal(*local) == text);
    if (const auto universal = DateText::ParseUniversal(text))
        FUZZ_CHECK(DateText::FormatUniversal(*universal) == text);

    if (size < 8) return 0;
    std::int64_t raw = 0;
    std::memcpy(&raw, data, sizeof raw);
    // Within what microseconds in 64 bits hold.
    const seconds s(raw % 9'000'000'000'000LL);
    const microseconds fraction(size >= 12 ? data[8] * 3907 : 0);
    const seconds first = sys_days(year(1) / January / 1).time_since_epoch();
    const seconds last = sys_days(year(9999) / December / 31).time_since_epoch() + 86399s;
    const seconds kept = std::clamp(s, first, last);
    const auto local = DateText::ParseLocal(DateText::FormatLocal(LocalDateTime(s + fraction)));
    FUZZ_CHECK(local.has_value() && *local == LocalDateTime(kept));
    const auto universal =
        DateText::ParseUniversal(DateText::FormatUniversal(UtcDateTime(s + fraction)));
    FUZZ_CHECK(universal.has_value() && *universal == UtcDateTime(kept));
    return 0;
}
