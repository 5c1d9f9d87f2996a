#pragma once

#include "idle/economy/NutritionBaseValidation.h"

// The one nutrition table asset of the game.
class NutritionValidation final : public NutritionBaseValidation {
public:
    using NutritionBaseValidation::NutritionBaseValidation;
};
