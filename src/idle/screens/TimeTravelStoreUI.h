#pragma once

#include <vector>

#include "engine/object/Component.h"
#include "idle/screens/ButtonInfo.h"

// The time-travel shop's offers as the scene lays them out: the large (video) offer and one
// entry per paid offer, in the order of the offer table.
class TimeTravelStoreUI : public engine::Component {
public:
    ButtonInfo largeButton;
    std::vector<ButtonInfo> buttonInfos;
};
