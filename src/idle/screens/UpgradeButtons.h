#pragma once

#include "idle/economy/UpgradeType.h"

// An upgrade's price and kind, as a plain record.
struct UpgradeButtons {
    double cost = 0;
    UpgradeType upgradeType{};
};
