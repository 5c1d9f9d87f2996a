/*
 * Does a coin's arithmetic, comparison and text output on a single Decimal. Floating-point
 * arguments are converted to Decimal first, so the sums themselves are decimal, and each result
 * replaces the coin's value.
 */
#include "idle/numbers/Coin.h"

#include <string_view>

#include "idle/numbers/CurrencyConvertor.h"
#include "idle/numbers/IdleInvalidCastError.h"

namespace MyCurrency {

Coin::Coin(double value) : m_value(Decimal::FromDouble(value)) {}

// The right side is worked out before the assignment, so an overflow error leaves the coin at its
// old value. The same holds for each Add, Subtract and Multiplay below.
Decimal Coin::Add(float x) { return m_value = m_value + Decimal::FromFloat(x); }
Decimal Coin::Add(double x) { return m_value = m_value + Decimal::FromDouble(x); }
Decimal Coin::Add(std::int32_t x) { return m_value = m_value + Decimal(x); }
Decimal Coin::Add(std::int64_t x) { return m_value = m_value + Decimal(x); }
Decimal Coin::Add(const Coin& x) { return m_value = m_value + x.m_value; }
Decimal Coin::Add(const Decimal& x) { return m_value = m_value + x; }

Decimal Coin::Subtract(float x) { return m_value = m_value - Decimal::FromFloat(x); }
Decimal Coin::Subtract(double x) { return m_value = m_value - Decimal::FromDouble(x); }
Decimal Coin::Subtract(std::int32_t x) { return m_value = m_value - Decimal(x); }
Decimal Coin::Subtract(std::int64_t x) { return m_value = m_value - Decimal(x); }
Decimal Coin::Subtract(const Coin& x) { return m_value = m_value - x.m_value; }
Decimal Coin::Subtract(const Decimal& x) { return m_value = m_value - x; }

Decimal Coin::Multiplay(std::int64_t x) { return m_value = m_value * Decimal(x); }
Decimal Coin::Multiplay(const Decimal& x) { return m_value = m_value * x; }
Decimal Coin::Multiplay(const Coin& x) { return m_value = m_value * x.m_value; }
Decimal Coin::Multiplay(std::int32_t x) { return m_value = m_value * Decimal(x); }
Decimal Coin::Multiplay(float x) { return m_value = m_value * Decimal::FromFloat(x); }

int Coin::CompareTo(const Coin& other) const { return Decimal::Compare(m_value, other.m_value); }

int Coin::CompareTo(const std::any& obj) const {
    // The pointer form of any_cast gives null for an empty any or another held type, even a
    // Decimal, so a mismatch raises the error below instead of std::bad_any_cast.
    const Coin* other = std::any_cast<Coin>(&obj);
    if (other == nullptr) throw IdleInvalidCastError("a coin can only be compared with a coin");
    return CompareTo(*other);
}

std::string Coin::ToStringInCurrancy() const {
    // Units start at five integer digits: 1500 stays "1500", while 12500 is divided by 1000 and
    // becomes "12.5k".
    return CurrencyConvertor::FormatNumberCurrency(m_value);
}

namespace {
// The backslash makes the percent sign literal, so 0.5 reads "0.5%", not "50%".
constexpr std::string_view kPercentage = "0.##\\%";
}  // namespace

std::string Coin::ToPercentage() const { return m_value.Format(kPercentage); }

std::size_t Coin::WritePercentage(std::span<char, Decimal::kTextMax> out) const {
    return m_value.Write(kPercentage, out);
}

}  // namespace MyCurrency
