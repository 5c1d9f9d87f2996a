#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/log/ErrorBoundary.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"

namespace engine {

class GameObject;
class Transform;
class Scene;
class Engine;
struct Time;
class Collision;
class Collider;
// Routines are declared only: a component that starts one includes "engine/time/Routine.h",
// so a change there rebuilds the routine users, not every component.
class Routine;
struct RoutineHandle;

// A piece of behaviour or data attached to a GameObject. The engine calls the virtual
// lifecycle steps; see Scene for the frame order. Components are made only through
// GameObject::AddComponent, which is what ties them to their object.
// The per-frame passes a component takes part in; a component that keeps the empty base
// version of a step is left out of that pass.
enum FramePass : std::uint8_t {
    kFixedUpdatePass = 1,
    kUpdatePass = 2,
    kLateUpdatePass = 4,
    kGuiPass = 8,
    // Update of a component that declares `static constexpr bool kUpdateOnlyWhenDrawn = true`:
    // its Update changes only what is seen, so it runs (right after the Update pass) only
    // while a module draws the frames, and an undrawn frame does not even visit it.
    kDrawnUpdatePass = 16,
    kEveryFramePassBit = 31,  // the five above
    kEveryPass = 0xFF,
};

class Component : public Object {
public:
    ~Component() override;

    // The object this component is attached to (always alive while the component is).
    GameObject& gameObject() const { return *gameObject_; }
    // The object's transform.
    Transform& transform() const;
    // The scene of the object.
    Scene& scene() const;
    // The engine running the scene.
    Engine& engine() const;
    // The frame clock.
    const Time& time() const;

    // Whether Update and friends run; toggling calls OnEnable/OnDisable on an active object.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // --- Routines -------------------------------------------------------------------------
    // Starts a routine owned by this component, running it up to its first wait.
    RoutineHandle StartCoroutine(Routine routine, std::string_view name = {});
    // Stops one routine started by this component.
    void StopCoroutine(RoutineHandle handle);
    // Stops this component's routines started under `name`.
    void StopCoroutine(std::string_view name);
    // Stops every routine of this component.
    void StopAllCoroutines();

    // --- Named timed calls ------------------------------------------------------------------
    // Calls the registered method `name` once after `delay` seconds.
    void Invoke(std::string_view name, float delay);
    // Calls it after `delay` seconds, then every `rate` seconds.
    void InvokeRepeating(std::string_view name, float delay, float rate);
    // Cancels every pending timed call of this component.
    void CancelInvoke();
    // Cancels the pending timed calls of one method.
    void CancelInvoke(std::string_view name);
    // True while a timed call of the method is pending.
    bool IsInvoking(std::string_view name) const;
    // True while any timed call of this component is pending.
    bool IsInvoking() const;

    // True when the component offers a method under this name.
    bool HasMethod(std::string_view name) const { return FindMethod(name) != nullptr; }
    // The offered method, or nullptr.
    const std::function<void()>* FindMethod(std::string_view name) const;
    // Logs the error for a timed call of a method this component does not offer.
    void ReportUnknownMethod(std::string_view name) const;
    // A readable type name for log lines (the dynamic type).
    std::string TypeName() const;
    // "<callback> of '<object>' (<Type>)", naming this component in error lines.
    std::string Describe(std::string_view callback) const;
    // Runs `call` on this component's behalf: an error it throws is logged with the
    // callback's name, the object's name and the type, and the caller goes on.
    template <class Call>
    bool Guard(std::string_view callback, Call&& call) {
        return ErrorBoundary::Run(std::forward<Call>(call), [&] { return Describe(callback); });
    }

protected:
    Component() = default;

    // Offers a method to named timed calls (`Invoke("Name", t)`).
    void RegisterMethod(std::string_view name, std::function<void()> method);

    // Lifecycle, called by the engine.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    // Once per frame in the GUI pass (also in headless runs).
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // Physics callbacks, delivered after each physics step to both objects.
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}

private:
    friend class GameObject;
    friend class Scene;
    friend class PhysicsEvents;

    struct NamedMethod {
        std::string name;
        std::function<void()> call;
    };

    GameObject* gameObject_ = nullptr;  // the owner; outlives its components
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool onEnableCalled_ = false;            // OnEnable ran and OnDisable has not yet
    std::uint8_t framePasses_ = kEveryPass;  // set by AddComponent from the overrides of T
    std::vector<std::unique_ptr<NamedMethod>> methods_;
};

}  // namespace engine
