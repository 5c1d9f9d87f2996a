#pragma once

#include <stdexcept>

// Raised when a stored text is not a number of the expected form.
class IdleFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
