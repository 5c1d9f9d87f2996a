#pragma once

namespace engine {

// How Rigidbody::AddForce reads its vector.
enum class ForceMode {
    Force,           // newtons, applied over the next step
    Acceleration,    // metres per second squared, ignoring mass
    Impulse,         // newton-seconds, at once
    VelocityChange,  // metres per second, at once, ignoring mass
};

}  // namespace engine
