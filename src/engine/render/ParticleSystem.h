#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace engine {

// A number of particles emitted at once, `time` seconds after Play.
struct ParticleBurst {
    float time = 0;
    int count = 10;
};

// Where new particles start and which way they fly.
enum class ParticleShape {
    // Along the object's forward axis, spread within `shapeAngle` degrees.
    Cone,
    // In every direction.
    Sphere,
};

// One live particle, in world space.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    Color color;
    float size = 0;
    float age = 0;
    float lifetime = 1;
};

// Emits and simulates simple coloured particles. The simulation runs in Update on scaled
// time, with or without a renderer, so game logic may rely on isPlaying and IsAlive in
// headless runs; drawing is the renderer's business. Randomness comes from the system's
// own seeded generator, leaving the engine's random sequence to the game.
class ParticleSystem : public Component {
public:
    // --- Settings (read when particles are emitted) ---
    Color startColor = Color::white();
    float startLifetime = 1;
    float startSpeed = 4;
    float startSize = 0.15f;
    // Multiplier of 9.81 m/s^2 pulling particles down.
    float gravityModifier = 0;
    // Seconds one cycle of emission lasts.
    float duration = 1;
    bool looping = false;
    bool playOnAwake = false;
    // Particles per second while emitting.
    float rateOverTime = 0;
    std::vector<ParticleBurst> bursts;
    ParticleShape shape = ParticleShape::Cone;
    // Half-angle of the cone in degrees.
    float shapeAngle = 25;
    // Radius around the object's position that particles start in.
    float shapeRadius = 0;
    // Particles beyond this many are not emitted.
    int maxParticles = 1000;
    // Particles shrink to this fraction of their size and fade out over their lifetime.
    float endSizeFactor = 0.4f;
    bool fadeOut = true;
    // Seed of this system's generator.
    std::uint32_t randomSeed = 12345;

    // --- Control ---
    // Starts emitting from the beginning of the cycle (continues when already playing).
    void Play(bool withChildren = true);
    // Stops emitting; live particles finish unless `clear` removes them at once.
    void Stop(bool withChildren = true, bool clear = false);
    // Removes every live particle.
    void Clear(bool withChildren = true);
    // Advances this system alone by `seconds` (tests, warm-up).
    void Simulate(float seconds);

    // True from Play until Stop, or until a non-looping cycle has ended and its last
    // particle died.
    bool isPlaying() const { return playing_; }
    // True while emitting or any particle is alive, here or (withChildren) in a child system.
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void ReserveForOneCycle();
    template <class Fn>
    void ForEachSystem(bool withChildren, Fn&& fn);
    void Step(float dt);
    void Emit(int count);
    float Random01();

    std::vector<Particle> particles_;
    float elapsed_ = 0;
    float emitCarry_ = 0;
    std::size_t nextBurst_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
    std::uint32_t rng_ = 0;
};

}  // namespace engine
