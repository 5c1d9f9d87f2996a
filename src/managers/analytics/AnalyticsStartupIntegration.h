#pragma once

#include "engine/object/Component.h"

// Starts the game-analytics service before its first frame.
class AnalyticsStartupIntegration : public engine::Component {
protected:
    void Start() override;
};
