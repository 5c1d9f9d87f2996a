#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "idle/numbers/Coin.h"
#include "idle/numbers/CurrencyDigits.h"
#include "idle/numbers/Decimal.h"

namespace MyCurrency {

// Short texts with a unit suffix for decimal amounts ("12.35k", "1.5M", "100SX"), and amounts
// built from a count of a named unit.
// KEPT-NAME: spelled as the peers and the saved data spell it (CONVENTIONS.md).
class CurrencyConvertor {
public:
    CurrencyConvertor() = delete;

    // From 10000 up: the amount in k, M, B, T, Q, QU or SX with two decimals at most (one from
    // 100 of a unit up), rounded half away from zero; below 10000 a whole number.
    static std::string FormatNumberCurrency(const Decimal& num);
    // FormatNumberCurrency written into a caller's buffer, allocating nothing; returns its
    // length.
    static std::size_t WriteNumberCurrency(const Decimal& num,
                                           std::span<char, Decimal::kTextMax> out);
    static std::string ToCurrencyFormat(std::int64_t num);
    static std::string ToCurrencyFormat(std::int32_t num);
    static std::string ToCurrencyFormat(const Decimal& num);

    // `value` of the unit as a coin. Units from NONILLION up do not fit a decimal and raise
    // IdleOverflowError, as does any product beyond the decimal range.
    static Coin CurrencyFrom(CurrencyDigits currencyDigits, float value);

private:
    // Kept with the class for callers that want the round units; nothing here reads them.
    static inline const Decimal d1{std::int64_t{1000000}};
    static inline const Decimal d2{std::int64_t{1000000000000}};
    static inline const Decimal d3{std::int64_t{1000000000000000000}};
};

}  // namespace MyCurrency
