#pragma once

#include "engine/object/Component.h"
#include "engine/tween/TweenId.h"

// Drives a car along its street for ever: after `delay` seconds it runs along its local x
// axis to `posX` in `time` seconds, jumps back to -posX and runs again, with no pause. The
// runners know cars by their "Vehicles" tag; the car reacts to nothing it hits.
class CarMovement : public engine::Component {
public:
    // End of each run along the local x axis; every later run starts at -posX.
    float posX = 10;
    // Seconds one run takes.
    float time = 4;
    // Seconds before the first run.
    float delay = 0;

    // One run, after `_delay` seconds; the next follows when it ends.
    void CarMovementAnimation(float _delay);
    // Jumps back to -posX and starts the next run.
    void CarMovementAnimation_1();

protected:
    void Start() override { CarMovementAnimation(delay); }
    void OnDestroy() override;

private:
    // The run under way; its completion callback holds this component by address.
    engine::TweenId run_ = 0;
};
