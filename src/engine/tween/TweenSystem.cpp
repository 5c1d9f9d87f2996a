#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "engine/log/ErrorBoundary.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/Transform.h"
#include "engine/random/Random.h"
#include "engine/runtime/Engine.h"

namespace engine {

namespace {

// Passes and delays end when their time is reached; the slack absorbs the rounding of
// summed float frame times, as routine waits do.
constexpr double kSlack = 1e-6;

using Kind = TweenSlot::Kind;
using Values = TweenSlot::Values;

Values FromVector(Vector3 v) { return {v.x, v.y, v.z, 0}; }
Vector3 ToVector(const Values& v) { return {v[0], v[1], v[2]}; }
Values FromColor(Color c) { return {c.r, c.g, c.b, c.a}; }
Values FromQuaternion(Quaternion q) { return {q.x, q.y, q.z, q.w}; }

// Exact at both ends (e = 0 gives a, e = 1 gives b), so finished tweens land on their values.
float Mix(float a, float b, float e) { return (1 - e) * a + e * b; }

Values Lerp(const Values& a, const Values& b, float e) {
    Values out;
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = Mix(a[i], b[i], e);
    return out;
}

// The driven axes of `value` over the current vector (read only when one axis is driven).
template <class Read>
Vector3 Blend(Read current, const Values& value, int axis) {
    if (axis < 0) return ToVector(value);
    Vector3 v = current();
    float* c[3] = {&v.x, &v.y, &v.z};
    *c[axis] = value[static_cast<std::size_t>(axis)];
    return v;
}

std::uint64_t Hash(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// A unit vector drawn from a hash within the axes that `mask` keeps; the same (seed, key)
// always gives the same vector, so any point of a shake can be evaluated in any order.
Vector3 HashDirection(std::uint64_t seed, std::uint64_t key, Vector3 mask) {
    std::uint64_t h = Hash(seed ^ Hash(key));
    Vector3 v;
    float* c[3] = {&v.x, &v.y, &v.z};
    for (float* axis : c) {
        h = Hash(h);
        *axis = static_cast<float>(h >> 40) / static_cast<float>(1ULL << 24) * 2.0f - 1.0f;
    }
    const Vector3 n = Vector3::Scale(v, mask).normalized();
    return n == Vector3::zero() ? mask.normalized() : n;
}

// 1 on the axes the shake moves, 0 on the others.
Vector3 ShakeMask(const ShakeParams& p) {
    return {p.strength.x != 0 ? 1.0f : 0.0f, p.strength.y != 0 ? 1.0f : 0.0f,
            p.strength.z != 0 ? 1.0f : 0.0f};
}

bool DrivesTransform(Kind kind) {
    switch (kind) {
        case Kind::Position:
        case Kind::LocalPosition:
        case Kind::LocalScale:
        case Kind::LocalEuler:
        case Kind::ShakePosition:
        case Kind::ShakeRotation:
            return true;
        default:
            return false;
    }
}

// The transform a transform tween drives (its target), or nullptr for other kinds.
Transform* TransformOf(const TweenSlot& s) {
    return s.hasTarget && DrivesTransform(s.kind) ? static_cast<Transform*>(s.target.Get())
                                                  : nullptr;
}

// "tween <id> <what> of '<object>'": the target's object when the tween has one.
std::string Describe(const TweenSlot& s, std::string_view what) {
    std::string text = "tween " + std::to_string(s.id) + " " + std::string(what);
    const GameObject* object = nullptr;
    if (Object* target = s.hasTarget ? s.target.Get() : nullptr) {
        if (auto* c = dynamic_cast<Component*>(target))
            object = &c->gameObject();
        else
            object = dynamic_cast<GameObject*>(target);
    }
    if (object != nullptr) text += " of '" + object->name + "'";
    return text;
}

// Runs a tween's callback; an error it throws is logged and the tween carries on.
template <class Call>
void Guard(const TweenSlot& s, std::string_view what, Call&& call) {
    ErrorBoundary::Run(std::forward<Call>(call), [&] { return Describe(s, what); });
}

int ShakeSegments(const TweenSlot& s) {
    return std::max(2, static_cast<int>(std::lround(s.shake.vibrato * s.duration)));
}

// Offset of the shake at segment boundary k of n: none at both ends, otherwise a direction
// that swings back across the origin, strayed by the randomness, fading out if asked.
Vector3 ShakeOffset(const TweenSlot& s, int k, int n) {
    if (k <= 0 || k >= n) return Vector3::zero();
    const Vector3 mask = ShakeMask(s.shake);
    if (mask == Vector3::zero()) return Vector3::zero();
    const Vector3 base = HashDirection(s.shakeSeed, 0, mask);
    const float w = Mathf::Clamp01(s.shake.randomness / 180.0f);
    const Vector3 swing = (k % 2 == 1) ? base : -base;
    const Vector3 stray = HashDirection(s.shakeSeed, static_cast<std::uint64_t>(k), mask);
    Vector3 dir = (swing * (1 - w) + stray * w).normalized();
    if (dir == Vector3::zero()) dir = swing;
    const float fade =
        s.shake.fadeOut ? 1.0f - static_cast<float>(k) / static_cast<float>(n) : 1.0f;
    return Vector3::Scale(dir * fade, s.shake.strength);
}

}  // namespace

TweenSystem::TweenSystem(Scene& scene) : scene_(scene), time_(scene.engine().time()) {}

TweenSystem::~TweenSystem() = default;

// --- Pool -------------------------------------------------------------------------------------

std::uint32_t TweenSystem::Allocate(TweenSlot::Kind kind, float duration) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back(std::make_unique<TweenSlot>());
        // The free and active lists can hold every slot there is, so neither grows later
        // as tweens end and start again.
        for (auto* list : {&free_, &active_})
            if (list->capacity() < slots_.size())
                list->reserve(std::max(slots_.size(), 2 * list->capacity()));
    }
    TweenSlot& s = *slots_[index];
    s = TweenSlot{};
    s.id = nextId_;
    nextId_ = nextId_ == INT_MAX ? 1 : nextId_ + 1;
    s.kind = kind;
    s.duration = std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f;
    s.createdFrame = time_.frameCount;
    active_.push_back(index);
    return index;
}

void TweenSystem::Release(TweenSlot& s) {
    // Captured state goes now, not when the slot is next used.
    s.id = 0;
    s.setter = {};
    s.onUpdate = nullptr;
    s.onComplete = nullptr;
    s.target.Reset();
    s.colorTarget = nullptr;
}

void TweenSystem::Compact() {
    // Releasing runs the destructors of captured state; the guard keeps a cancel made
    // from one of them from compacting underneath this loop.
    while (!stepping_ && needsCompact_) {
        needsCompact_ = false;
        stepping_ = true;
        CompactOnce();
        stepping_ = false;
    }
}

void TweenSystem::CompactOnce() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < active_.size(); ++i) {
        const std::uint32_t index = active_[i];
        TweenSlot& s = *slots_[index];
        if (s.done) {
            Release(s);
            free_.push_back(index);
        } else {
            active_[kept++] = index;
        }
    }
    active_.resize(kept);
}

TweenSlot* TweenSystem::Find(TweenId id) const {
    if (id == 0) return nullptr;
    for (std::uint32_t index : active_) {
        TweenSlot& s = *slots_[index];
        if (s.id == id && !s.done) return &s;
    }
    return nullptr;
}

// --- Queries and cancelling ---------------------------------------------------------------------

bool TweenSystem::Matches(const TweenSlot& s, const Object& target) const {
    if (!s.hasTarget) return false;
    const Object* t = s.target.Get();
    if (t == nullptr) return false;
    if (t == &target) return true;
    // A game object stands for the tweens of its components (its transform above all).
    const auto* component = dynamic_cast<const Component*>(t);
    return component != nullptr && static_cast<const Object*>(&component->gameObject()) == &target;
}

bool TweenSystem::Cancel(TweenId id) {
    TweenSlot* s = Find(id);
    if (s == nullptr) return false;
    s->done = true;
    needsCompact_ = true;
    Compact();
    return true;
}

int TweenSystem::Cancel(const Object& target) {
    int count = 0;
    for (std::uint32_t index : active_) {
        TweenSlot& s = *slots_[index];
        if (!s.done && Matches(s, target)) {
            s.done = true;
            ++count;
        }
    }
    if (count > 0) {
        needsCompact_ = true;
        Compact();
    }
    return count;
}

void TweenSystem::CancelAll() {
    for (std::uint32_t index : active_) slots_[index]->done = true;
    needsCompact_ = true;
    Compact();
}

bool TweenSystem::IsActive(TweenId id) const { return Find(id) != nullptr; }

bool TweenSystem::IsTweening(const Object& target) const {
    return std::any_of(active_.begin(), active_.end(), [&](std::uint32_t index) {
        const TweenSlot& s = *slots_[index];
        return !s.done && Matches(s, target);
    });
}

int TweenSystem::ActiveCount() const {
    return static_cast<int>(std::count_if(
        active_.begin(), active_.end(), [&](std::uint32_t index) { return !slots_[index]->done; }));
}

// --- Stepping -----------------------------------------------------------------------------------

void TweenSystem::Animate(float deltaTime, float unscaledDeltaTime) {
    stepping_ = true;
    const std::int64_t frame = time_.frameCount;
    // Tweens started by callbacks during this pass join the next one.
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenSlot& s = *slots_[active_[i]];
        if (s.done || s.createdFrame >= frame) continue;
        if (!Step(s, s.unscaled ? unscaledDeltaTime : deltaTime)) {
            s.done = true;
            needsCompact_ = true;
        }
    }
    stepping_ = false;
    Compact();
}

bool TweenSystem::Step(TweenSlot& s, double dt) {
    if (s.hasTarget && !s.target) return false;  // the target is gone: end without a word
    if (!s.started) {
        if (s.delayLeft > 0) {
            s.delayLeft -= dt;
            if (s.delayLeft > kSlack) return true;
            dt = std::max(0.0, -s.delayLeft);  // the rest of the frame goes to the first pass
            s.delayLeft = 0;
        }
        Begin(s);
        s.started = true;
    }
    if (s.duration <= 0) {
        Finish(s);
        return false;
    }
    s.elapsed += dt;
    const double duration = s.duration;
    const double passes = std::floor((s.elapsed + kSlack) / duration);
    if (passes >= 1) {
        if (s.loops >= 0 && static_cast<double>(s.pass) + passes >= static_cast<double>(s.loops)) {
            Finish(s);
            return false;
        }
        // A finite count stays below the loop count; an endless loop needs only the parity
        // (a tiny duration may pass more passes in one frame than a counter holds).
        s.pass = s.loops >= 0 ? s.pass + static_cast<long long>(passes)
                              : (s.pass + static_cast<long long>(std::fmod(passes, 2.0))) % 2;
        s.elapsed = std::max(0.0, s.elapsed - passes * duration);
    }
    const float u = static_cast<float>(s.elapsed / duration);
    const bool forward = s.loopType == LoopType::Restart || s.pass % 2 == 0;
    const float e = Evaluate(s.ease, forward ? u : 1 - u);
    Apply(s, e);
    if (s.onUpdate && !s.done) Guard(s, "update callback", [&] { s.onUpdate(e); });
    return true;
}

void TweenSystem::Finish(TweenSlot& s) {
    // The last pass of a ping-pong with an even count ends where the tween began.
    const long long lastPass = s.loops >= 0 ? s.loops - 1 : 0;
    const bool forward = s.loopType == LoopType::Restart || lastPass % 2 == 0;
    const float e = forward ? 1.0f : 0.0f;
    Apply(s, e);
    if (s.onUpdate && !s.done) Guard(s, "update callback", [&] { s.onUpdate(e); });
    if (s.done) return;  // cancelled by its own update callback
    s.done = true;
    needsCompact_ = true;
    if (s.onComplete) Guard(s, "completion callback", [&] { s.onComplete(); });
}

void TweenSystem::Begin(TweenSlot& s) {
    Transform* transform = TransformOf(s);
    switch (s.kind) {
        case Kind::Position:
            s.from = FromVector(transform->position());
            break;
        case Kind::LocalPosition:
            s.from = FromVector(transform->localPosition());
            break;
        case Kind::LocalScale:
            s.from = FromVector(transform->localScale());
            break;
        case Kind::LocalEuler:
            s.from = FromVector(transform->localEulerAngles());
            break;
        case Kind::Alpha:
            s.from[0] = s.colorTarget->GetColor().a;
            break;
        case Kind::Tint:
            s.from = FromColor(s.colorTarget->GetColor());
            break;
        case Kind::ShakePosition:
            s.from = FromVector(transform->localPosition());
            s.shakeSeed =
                (static_cast<std::uint64_t>(Random::NextUInt()) << 32) | Random::NextUInt();
            break;
        case Kind::ShakeRotation:
            s.from = FromQuaternion(transform->localRotation());
            s.shakeSeed =
                (static_cast<std::uint64_t>(Random::NextUInt()) << 32) | Random::NextUInt();
            break;
        case Kind::Float:
        case Kind::Vector2:
        case Kind::Vector3:
        case Kind::Color:
            break;  // value tweens carry both ends from the start
    }
}

void TweenSystem::Apply(TweenSlot& s, float e) {
    Transform* transform = TransformOf(s);
    switch (s.kind) {
        case Kind::Position:
            transform->SetPosition(
                Blend([&] { return transform->position(); }, Lerp(s.from, s.to, e), s.axis));
            break;
        case Kind::LocalPosition:
            transform->SetLocalPosition(
                Blend([&] { return transform->localPosition(); }, Lerp(s.from, s.to, e), s.axis));
            break;
        case Kind::LocalScale:
            transform->SetLocalScale(
                Blend([&] { return transform->localScale(); }, Lerp(s.from, s.to, e), s.axis));
            break;
        case Kind::LocalEuler:
            transform->SetLocalEulerAngles(ToVector(Lerp(s.from, s.to, e)));
            break;
        case Kind::Alpha: {
            Color c = s.colorTarget->GetColor();
            c.a = Mix(s.from[0], s.to[0], e);
            s.colorTarget->SetColor(c);
            break;
        }
        case Kind::Tint: {
            const Values v = Lerp(s.from, s.to, e);
            s.colorTarget->SetColor({v[0], v[1], v[2], v[3]});
            break;
        }
        case Kind::Float: {
            const float v = Mix(s.from[0], s.to[0], e);
            if (auto* f = std::get_if<std::function<void(float)>>(&s.setter); f && *f)
                Guard(s, "value setter", [&] { (*f)(v); });
            break;
        }
        case Kind::Vector2: {
            const Values v = Lerp(s.from, s.to, e);
            if (auto* f = std::get_if<std::function<void(Vector2)>>(&s.setter); f && *f)
                Guard(s, "value setter", [&] { (*f)({v[0], v[1]}); });
            break;
        }
        case Kind::Vector3: {
            const Values v = Lerp(s.from, s.to, e);
            if (auto* f = std::get_if<std::function<void(Vector3)>>(&s.setter); f && *f)
                Guard(s, "value setter", [&] { (*f)(ToVector(v)); });
            break;
        }
        case Kind::Color: {
            const Values v = Lerp(s.from, s.to, e);
            if (auto* f = std::get_if<std::function<void(Color)>>(&s.setter); f && *f)
                Guard(s, "value setter", [&] { (*f)({v[0], v[1], v[2], v[3]}); });
            break;
        }
        case Kind::ShakePosition:
        case Kind::ShakeRotation: {
            const int n = ShakeSegments(s);
            const float x = Mathf::Clamp01(e) * static_cast<float>(n);
            const int k = std::min(static_cast<int>(x), n - 1);
            const Vector3 offset = Vector3::LerpUnclamped(
                ShakeOffset(s, k, n), ShakeOffset(s, k + 1, n), x - static_cast<float>(k));
            if (s.kind == Kind::ShakePosition) {
                transform->SetLocalPosition(ToVector(s.from) + offset);
            } else {
                const Quaternion origin{s.from[0], s.from[1], s.from[2], s.from[3]};
                transform->SetLocalRotation(
                    offset == Vector3::zero() ? origin : origin * Quaternion::Euler(offset));
            }
            break;
        }
    }
}

}  // namespace engine
