#pragma once

#include <cstdint>
#include <string_view>
#include <variant>

#include "idle/numbers/Decimal.h"

class IdleCurrency;

// A right-hand operand of a type the dynamically typed comparison does not know; `typeName`
// only serves the error message.
struct UnsupportedOperand {
    std::string_view typeName;
};

// The dynamically typed right operand of IdleCurrency::Compare: missing (monostate), an amount,
// one of the built-in numbers it converts from, or something unsupported. The built-in types
// stand for bool, byte, char, decimal, double, short, int, long, sbyte, float, ushort, uint and
// ulong.
using IdleOperand =
    std::variant<std::monostate, IdleCurrency, bool, std::uint8_t, char16_t, MyCurrency::Decimal,
                 double, std::int16_t, std::int32_t, std::int64_t, std::int8_t, float,
                 std::uint16_t, std::uint32_t, std::uint64_t, UnsupportedOperand>;
