#pragma once

#include "idle/economy/BaseValidation.h"

// The one cell table asset of the game.
class CellValidation final : public BaseValidation {
public:
    using BaseValidation::BaseValidation;
};
