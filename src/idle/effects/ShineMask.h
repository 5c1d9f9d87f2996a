#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class RectMask;
}

// The clipping a light streak needs on its panel, shared by every streak crossing it: the
// first one adds a mask unless the panel already has one, the last one to finish takes away
// only a mask a streak added.
class ShineMask : public engine::Component {
public:
    // Marks one more streak on `panel`, adding the mask it needs.
    static void Acquire(engine::GameObject& panel);
    // Marks one streak less; the last one removes what the streaks added.
    static void Release(engine::GameObject& panel);

    // Streaks crossing the panel now.
    int users = 0;
    // The mask the streaks added, or empty when the panel had its own.
    engine::Ref<engine::RectMask> added;
};
