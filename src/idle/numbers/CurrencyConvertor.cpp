#include "idle/numbers/CurrencyConvertor.h"

#include <array>
#include <limits>
#include <string_view>

namespace MyCurrency {

namespace {

// The first row whose threshold 10^atLeast the amount reaches gives the divisor 10^divideBy
// and the pattern.
struct Row {
    int atLeast;
    int divideBy;
    std::string_view pattern;
};

constexpr std::array<Row, 14> kRows = {{
    {23, 21, "0.#SX"},
    {21, 21, "0.##SX"},
    {20, 18, "0.#QU"},
    {18, 18, "0.##QU"},
    {17, 15, "0.#Q"},
    {15, 15, "0.##Q"},
    {14, 12, "0.#T"},
    {12, 12, "0.##T"},
    {11, 9, "0.#B"},
    {9, 9, "0.##B"},
    {8, 6, "0.#M"},
    {6, 6, "0.##M"},
    {5, 3, "0.#k"},
    {4, 3, "0.##k"},
}};

// The row that writes num: num >= 10^n exactly when num is not negative and has more than n
// digits before the point. Below every threshold, "#0" and no division.
Row RowFor(const Decimal& num) {
    if (!num.IsNegative()) {
        const int digits = num.IntegerDigits();
        for (const Row& row : kRows) {
            if (digits > row.atLeast) return row;
        }
    }
    return {0, 0, "#0"};
}

}  // namespace

// Dividing by a power of ten only moves the point.
std::string CurrencyConvertor::FormatNumberCurrency(const Decimal& num) {
    const Row row = RowFor(num);
    return num.FormatDividedByPowerOfTen(row.divideBy, row.pattern);
}

std::size_t CurrencyConvertor::WriteNumberCurrency(const Decimal& num,
                                                   std::span<char, Decimal::kTextMax> out) {
    const Row row = RowFor(num);
    return num.WriteDividedByPowerOfTen(row.divideBy, row.pattern, out);
}

std::string CurrencyConvertor::ToCurrencyFormat(std::int64_t num) {
    return FormatNumberCurrency(Decimal(num));
}

std::string CurrencyConvertor::ToCurrencyFormat(std::int32_t num) {
    return FormatNumberCurrency(Decimal(num));
}

std::string CurrencyConvertor::ToCurrencyFormat(const Decimal& num) {
    return FormatNumberCurrency(num);
}

Coin CurrencyConvertor::CurrencyFrom(CurrencyDigits currencyDigits, float value) {
    Coin coin(static_cast<double>(value));
    const int unit = static_cast<int>(currencyDigits);
    // Enum values 2 to 4 select 10, 100 and 1000; a value outside 2 to 24 leaves the coin
    // unmultiplied.
    if (unit >= 2 && unit <= 4) {
        static constexpr std::array<std::int32_t, 3> kWhole = {10, 100, 1000};
        coin.Multiplay(kWhole[static_cast<std::size_t>(unit - 2)]);
    } else if (unit >= 5 && unit <= 24) {
        // MILLION .. UNDECILLION as floats; the units above have no finite factor at all.
        static constexpr std::array<float, 11> kFactors = {1e6f,  1e9f,  1e12f, 1e15f, 1e18f, 1e21f,
                                                           1e24f, 1e27f, 1e30f, 1e33f, 1e36f};
        const float factor = unit <= 15 ? kFactors[static_cast<std::size_t>(unit - 5)]
                                        : std::numeric_limits<float>::infinity();
        // Factors of 1e30 and above, infinity included, raise the overflow while being converted
        // to Decimal, so even a value of 0 throws for those units.
        coin.Multiplay(factor);
    }
    return coin;
}

}  // namespace MyCurrency
