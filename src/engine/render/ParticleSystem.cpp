#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// Visits the systems on an object and everything under it, depth first, without building
// a list (IsAlive is asked every frame by game code).
template <class Fn>
bool AnyInTree(const GameObject& go, Fn&& fn) {
    for (const auto& c : go.components())
        if (auto* p = dynamic_cast<ParticleSystem*>(c.get());
            p != nullptr && !c->IsDestroyPending() && fn(*p))
            return true;
    const Transform& t = go.transform();
    for (std::size_t i = 0; i < t.childCount(); ++i)
        if (AnyInTree(t.GetChild(i).gameObject(), fn)) return true;
    return false;
}

}  // namespace

template <class Fn>
void ParticleSystem::ForEachSystem(bool withChildren, Fn&& fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    AnyInTree(gameObject(), [&fn](ParticleSystem& p) {
        fn(p);
        return false;
    });
}

void ParticleSystem::Awake() {
    // Room for a cycle while the object is set up, not at its first Play in the middle of
    // the game (Play makes sure again, for settings changed since).
    ReserveForOneCycle();
    if (playOnAwake) Play(false);
}

void ParticleSystem::Update() { Step(time().deltaTime); }

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& p) {
        if (p.playing_ && p.emitting_) return;
        if (p.rng_ == 0) p.rng_ = p.randomSeed != 0 ? p.randomSeed : 1;
        p.playing_ = true;
        p.emitting_ = true;
        p.elapsed_ = 0;
        p.emitCarry_ = 0;
        p.nextBurst_ = 0;
        // By time, equal times kept in order: an insertion sort in place, since
        // std::stable_sort takes a heap buffer on every call and a system has few bursts.
        for (std::size_t i = 1; i < p.bursts.size(); ++i)
            for (std::size_t j = i; j > 0 && p.bursts[j].time < p.bursts[j - 1].time; --j)
                std::swap(p.bursts[j], p.bursts[j - 1]);
        p.ReserveForOneCycle();
        // Bursts at time zero appear on Play, so a burst is visible in the same frame.
        p.Step(0);
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForEachSystem(withChildren, [clear](ParticleSystem& p) {
        p.playing_ = false;
        p.emitting_ = false;
        if (clear) p.particles_.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

void ParticleSystem::Simulate(float seconds) { Step(seconds); }

bool ParticleSystem::IsAlive(bool withChildren) const {
    auto alive = [](const ParticleSystem& p) { return p.emitting_ || !p.particles_.empty(); };
    if (!withChildren) return alive(*this);
    return AnyInTree(gameObject(), [&alive](const ParticleSystem& p) { return alive(p); });
}

float ParticleSystem::Random01() {
    // xorshift32: small, fast and the same everywhere.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::ReserveForOneCycle() {
    // Live particles are at most those emitted within the longest lifetime (1.2 x the start
    // lifetime) plus a frame's worth; room for them up front means the list never grows while
    // the system plays, which it otherwise would each time chance sets a new highest count.
    double expected = static_cast<double>(rateOverTime) * (1.2 * startLifetime + 0.1) + 4;
    for (const ParticleBurst& b : bursts) expected += std::max(b.count, 0);
    const auto room = static_cast<std::size_t>(
        std::clamp(expected, 0.0, static_cast<double>(std::max(maxParticles, 0))));
    if (room > particles_.capacity()) particles_.reserve(room);
}

void ParticleSystem::Emit(int count) {
    const Transform& t = transform();
    const Vector3 origin = t.position();
    const Quaternion rot = t.rotation();
    const float scale = std::max(t.lossyScale().x, 0.0001f);
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Vector3 dir;
        if (shape == ParticleShape::Sphere) {
            const float z = Random01() * 2 - 1;
            const float a = Random01() * 2 * Mathf::PI;
            const float r = std::sqrt(std::max(0.0f, 1 - z * z));
            dir = {r * std::cos(a), r * std::sin(a), z};
        } else {
            const float cosMax = std::cos(shapeAngle * Mathf::Deg2Rad);
            const float z = 1 - Random01() * (1 - cosMax);
            const float a = Random01() * 2 * Mathf::PI;
            const float r = std::sqrt(std::max(0.0f, 1 - z * z));
            dir = rot * Vector3{r * std::cos(a), r * std::sin(a), z};
        }
        Particle p;
        p.position = origin + dir * (shapeRadius * Random01());
        p.velocity = dir * (startSpeed * (0.75f + 0.5f * Random01()));
        p.color = startColor;
        p.size = startSize * scale;
        p.lifetime = std::max(startLifetime * (0.8f + 0.4f * Random01()), 0.001f);
        particles_.push_back(p);
    }
}

void ParticleSystem::Step(float dt) {
    // Age and move what is alive.
    const Vector3 gravity{0, -9.81f * gravityModifier, 0};
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (emitting_) {
        const float before = elapsed_;
        elapsed_ += dt;
        const float cycleEnd = std::max(duration, 0.0001f);
        if (rateOverTime > 0) {
            // A non-looping cycle emits only until its end.
            const float span =
                looping ? dt
                        : std::max(0.0f, std::min(elapsed_, cycleEnd) - std::min(before, cycleEnd));
            emitCarry_ += span * rateOverTime;
            const int n = static_cast<int>(emitCarry_);
            emitCarry_ -= static_cast<float>(n);
            Emit(n);
        }
        while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= elapsed_)
            Emit(bursts[nextBurst_++].count);
        if (elapsed_ >= cycleEnd) {
            if (looping) {
                elapsed_ -= cycleEnd;
                nextBurst_ = 0;
                while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= elapsed_)
                    Emit(bursts[nextBurst_++].count);
            } else {
                emitting_ = false;
            }
        }
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace engine
