#pragma once

#include <stdexcept>

// Raised for a missing or unsupported operand of a dynamically typed comparison.
class IdleArgumentError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};
