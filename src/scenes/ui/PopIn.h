#pragma once

#include "engine/object/Component.h"
#include "engine/tween/TweenId.h"

namespace scenes {

// Grows its element from nothing to its full size, overshooting a little, each time it is
// shown: the stars and badges that crown a card arrive with a bounce.
class PopIn : public engine::Component {
public:
    float delay = 0;
    float seconds = 0.35f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::TweenId tween_ = 0;
};

}  // namespace scenes
