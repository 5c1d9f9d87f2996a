#pragma once

#include <stdexcept>

// Raised when an amount is divided by a value whose mantissa is zero.
class IdleDivideByZeroError : public std::domain_error {
public:
    using std::domain_error::domain_error;
};
