/*
 * Shortens amounts by searching a table of thresholds from the largest down, dividing by the unit
 * of the first row reached and formatting the quotient with that row's pattern. The reverse
 * direction builds a coin from a count and a unit by multiplying with the unit's factor.
 */
#include "idle/numbers/CurrencyConvertor.h"

#include <array>
#include <limits>
#include <string_view>

namespace MyCurrency {

namespace {

struct Row {
    Decimal threshold;
    Decimal divisor;
    std::string_view pattern;
};

const std::array<Row, 14>& Rows() {
    static const std::array<Row, 14> rows = [] {
        const auto p = [](int n) { return Decimal::PowerOfTen(n); };
        // Rows must stay in descending order because the first match wins. Each unit has two rows:
        // from 100 units up one decimal is shown, below that two.
        return std::array<Row, 14>{{
            {p(23), p(21), "0.#SX"},
            {p(21), p(21), "0.##SX"},
            {p(20), p(18), "0.#QU"},
            {p(18), p(18), "0.##QU"},
            {p(17), p(15), "0.#Q"},
            {p(15), p(15), "0.##Q"},
            {p(14), p(12), "0.#T"},
            {p(12), p(12), "0.##T"},
            {p(11), p(9), "0.#B"},
            {p(9), p(9), "0.##B"},
            {p(8), p(6), "0.#M"},
            {p(6), p(6), "0.##M"},
            {p(5), p(3), "0.#k"},
            {p(4), p(3), "0.##k"},
        }};
    }();
    return rows;
}

}  // namespace

std::string CurrencyConvertor::FormatNumberCurrency(const Decimal& num) {
    for (const Row& row : Rows()) {
        // 12345 misses 10^5 but reaches 10^4, so it becomes 12.345 and prints as "12.35k".
        // Negative amounts reach no threshold and are written as whole numbers.
        if (num >= row.threshold) return (num / row.divisor).Format(row.pattern);
    }
    return num.Format("#0");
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
