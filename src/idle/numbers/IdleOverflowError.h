#pragma once

#include <stdexcept>

// Raised when an amount does not fit the type it is converted to or the range of a decimal.
class IdleOverflowError : public std::overflow_error {
public:
    using std::overflow_error::overflow_error;
};
