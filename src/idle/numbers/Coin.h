#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "idle/numbers/Decimal.h"

namespace MyCurrency {

// An amount kept as an exact decimal. Add, Subtract and Multiplay change the coin they are
// called on and return its new value; the operators leave their operands alone. Decimal
// overflow raises IdleOverflowError.
class Coin {
public:
    Coin() = default;
    explicit Coin(const Decimal& value) : m_value(value) {}
    explicit Coin(std::int64_t value) : m_value(value) {}
    explicit Coin(std::int32_t value) : m_value(value) {}
    // At most 15 significant digits of the double are kept.
    explicit Coin(double value);

    Decimal Value() const { return m_value; }

    Decimal Add(float x);
    Decimal Add(double x);
    Decimal Add(std::int32_t x);
    Decimal Add(std::int64_t x);
    Decimal Add(const Coin& x);
    Decimal Add(const Decimal& x);

    Decimal Subtract(float x);
    Decimal Subtract(double x);
    Decimal Subtract(std::int32_t x);
    Decimal Subtract(std::int64_t x);
    Decimal Subtract(const Coin& x);
    Decimal Subtract(const Decimal& x);

    // KEPT-NAME: spelled as the peers and the saved data spell it (CONVENTIONS.md).
    Decimal Multiplay(std::int64_t x);
    Decimal Multiplay(const Decimal& x);
    Decimal Multiplay(const Coin& x);
    Decimal Multiplay(std::int32_t x);
    Decimal Multiplay(float x);

    // -1, 0 or 1 by decimal order.
    int CompareTo(const Coin& other) const;
    // As above when `obj` holds a Coin; anything else raises IdleInvalidCastError.
    int CompareTo(const std::any& obj) const;
    // Decimal equality: 1.5 equals 1.50.
    bool Equals(const Coin& other) const { return m_value == other.m_value; }
    std::int32_t GetHashCode() const { return m_value.GetHashCode(); }

    // The decimal with its scale ("1.50").
    std::string ToString() const { return m_value.ToString(); }
    // The short text with a unit suffix of CurrencyConvertor::FormatNumberCurrency.
    std::string ToStringInCurrancy() const;
    // Up to two decimals and a literal percent sign; the value is not multiplied by 100.
    std::string ToPercentage() const;
    // ToPercentage written into a caller's buffer, allocating nothing; returns its length.
    std::size_t WritePercentage(std::span<char, Decimal::kTextMax> out) const;

    friend Coin operator+(const Coin& a, const Coin& b) { return Coin(a.m_value + b.m_value); }
    friend Coin operator-(const Coin& a, const Coin& b) { return Coin(a.m_value - b.m_value); }
    friend bool operator==(const Coin& a, const Coin& b) { return a.m_value == b.m_value; }
    friend bool operator!=(const Coin& a, const Coin& b) { return a.m_value != b.m_value; }
    friend bool operator<=(const Coin& a, const Coin& b) { return a.m_value <= b.m_value; }
    friend bool operator>=(const Coin& a, const Coin& b) { return a.m_value >= b.m_value; }

private:
    Decimal m_value;
};

}  // namespace MyCurrency
