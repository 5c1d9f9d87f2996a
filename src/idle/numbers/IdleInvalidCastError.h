#pragma once

#include <stdexcept>

// Raised when a coin is compared with something that is not a coin.
class IdleInvalidCastError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};
