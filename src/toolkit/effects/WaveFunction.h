#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

// Bobs its object around the rest position it had before its first frame: a cosine wave
// on x and a sine wave on y, each swinging `offset` in full.
class WaveFunction : public engine::Component {
public:
    // Angular speed of the x and y waves (radians per second).
    engine::Vector2 speed{1, 1};
    // Full swing of the x and y waves.
    engine::Vector2 offset{1, 1};
    // Starts at a random phase so that copies do not bob in step.
    bool randomInStart = false;
    // The rest position, taken before the first frame.
    engine::Vector3 InitPosition{};
    // The running phase, in seconds.
    float delta = 0;

protected:
    void Start() override;
    void Update() override;
};
