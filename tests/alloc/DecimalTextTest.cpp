// The decimal texts written into a caller's buffer take nothing from the heap, whatever the
// amount, also where the string forms would need more than a string's in-place room.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "AllocationCounter.h"
#include "idle/numbers/Coin.h"
#include "idle/numbers/CurrencyConvertor.h"
#include "idle/numbers/Decimal.h"

namespace {

using MyCurrency::Decimal;

TEST(DecimalTextTest, BufferFormsAllocateNothing) {
    const Decimal amounts[] = {
        Decimal(),
        Decimal::MaxValue(),
        -Decimal::MaxValue(),
        Decimal::FromParts(123456789012345, 0, false, 2),
        Decimal::FromParts(987654321098765, 0, true, 5),
        Decimal::FromParts(0xffffffffffffffff, 0xffff, false, 28),
        Decimal(std::int64_t{12000}),
    };
    std::array<char, Decimal::kTextMax> text{};
    std::size_t written = 0;
    const std::uint64_t before = bench::AllocationCount();
    for (const Decimal& d : amounts) {
        written += d.Write("0.00", text);
        written += MyCurrency::Coin(d).WritePercentage(text);
        written += MyCurrency::CurrencyConvertor::WriteNumberCurrency(d, text);
    }
    EXPECT_EQ(bench::AllocationCount() - before, 0u);
    EXPECT_GT(written, 0u);
}

}  // namespace
