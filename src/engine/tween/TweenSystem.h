#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/SceneSystem.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenSlot.h"

namespace engine {

class Object;
class Scene;
struct Time;

// The tweens of one scene, advanced once per frame after routines and timed calls. Made
// on first use by `scene.System<TweenSystem>()`; tweens are started through `Tween`.
// A tween made during a frame takes its first step in the next frame's tween phase, so
// its duration is measured like a routine's wait. Tweens step in the order they were made.
class TweenSystem final : public SceneSystem {
public:
    explicit TweenSystem(Scene& scene);
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // Ends the tween without its callbacks; false when it is not running.
    bool Cancel(TweenId id);
    // Ends every tween of the target without callbacks (for a game object, also those of
    // its components, its transform included); returns how many ended.
    int Cancel(const Object& target);
    // Ends every tween of the scene without callbacks.
    void CancelAll();
    // True from the tween's creation until it completes or is cancelled.
    bool IsActive(TweenId id) const;
    // True while a tween of the target (or of its components, for a game object) runs.
    bool IsTweening(const Object& target) const;
    // Tweens running now.
    int ActiveCount() const;
    // Slots in the pool, busy or free; grows only when every slot is busy.
    std::size_t PoolSize() const { return slots_.size(); }

    // The scene this system belongs to.
    Scene& scene() const { return scene_; }

    // The frame's tween phase.
    void Animate(float deltaTime, float unscaledDeltaTime) override;

private:
    friend class Tween;

    // A fresh slot for a new tween (reusing a free one when there is one).
    std::uint32_t Allocate(TweenSlot::Kind kind, float duration);
    TweenSlot& slot(std::uint32_t index) { return *slots_[index]; }
    // The running tween's slot, or nullptr.
    TweenSlot* Find(TweenId id) const;
    bool Matches(const TweenSlot& s, const Object& target) const;
    // Advances one tween; false once it has ended.
    bool Step(TweenSlot& s, double dt);
    void Begin(TweenSlot& s);
    void Finish(TweenSlot& s);
    // Writes the value at eased progress e (0 = start value, 1 = end value).
    void Apply(TweenSlot& s, float e);
    void Release(TweenSlot& s);
    void Compact();
    void CompactOnce();

    Scene& scene_;
    const Time& time_;
    // Stable addresses: a callback may start new tweens while its own slot is running.
    std::vector<std::unique_ptr<TweenSlot>> slots_;
    std::vector<std::uint32_t> free_;
    // Busy slots in creation order.
    std::vector<std::uint32_t> active_;
    TweenId nextId_ = 1;
    bool stepping_ = false;
    bool needsCompact_ = false;
};

}  // namespace engine
