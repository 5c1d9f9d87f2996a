#pragma once

// The four upgrade buttons of the idle screen.
enum class UpgradeType : int {
    MaxLimit = 0,
    FastRefill = 1,
    OfflineRefill = 2,
    CellUpgrade = 3,
};
