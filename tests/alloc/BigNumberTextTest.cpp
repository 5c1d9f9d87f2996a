// The save text and the short text of an amount written into a caller's buffer take nothing
// from the heap, whatever the amount: the save path and the idle screens write them often.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>

#include "AllocationCounter.h"
#include "idle/numbers/IdleCurrency.h"

namespace {

TEST(BigNumberTextTest, BufferFormsAllocateNothing) {
    const IdleCurrency amounts[] = {
        IdleCurrency(0.123456789012345, 300),
        IdleCurrency(0.5, -100),
        IdleCurrency(2000),
        IdleCurrency(-0.5, 7),
        IdleCurrency(1e300, 0),
        IdleCurrency(0.15, 485),
        IdleCurrency(std::numeric_limits<double>::max(), 2147483647),
        IdleCurrency(std::numeric_limits<double>::quiet_NaN(), 3),
    };
    std::array<char, IdleCurrency::kSaveTextMax> save{};
    std::array<char, IdleCurrency::kShortTextMax> text{};
    std::size_t written = 0;
    const std::uint64_t before = bench::AllocationCount();
    for (const IdleCurrency& a : amounts) {
        written += a.WriteStringForSave(save);
        for (const char* picture : {"#.##", "0.##", "#0"}) {
            IdleCurrency shown = a;
            written += shown.WriteShortString(picture, text);
        }
    }
    EXPECT_EQ(bench::AllocationCount() - before, 0u);
    EXPECT_GT(written, 0u);
}

}  // namespace
