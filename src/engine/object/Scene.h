#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Prefab.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneSystem.h"

namespace engine {

class Engine;
class RoutineScheduler;
class TimedCalls;

// A scene owns its game objects, their routines, timed calls and per-scene systems, and
// runs the phases of the frame that Engine::Frame calls in order. Objects created during
// a pass join the next pass; destruction is queued and carried out at the end of the frame.
class Scene {
public:
    Scene(Engine& engine, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    Engine& engine() const { return engine_; }

    // --- Holding ---
    // While held, every object counts as inactive: a scene built over several frames wakes
    // only once it is complete, as one copy of a template does.
    bool held() const { return held_; }
    void Hold() { held_ = true; }
    // Ends the hold: the root objects activate in creation order (Awake, OnEnable).
    void Release();

    // --- Creation ---
    // A new empty object (active) under parent, or at the root.
    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
    // Builds a copy of the template under parent and wakes it; returns the copy's root.
    GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    // The same, placed at a world position and rotation.
    GameObject& Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation,
                            Transform* parent = nullptr);

    // --- Destruction ---
    // Queues the object (with its children) or component for the end of this frame.
    void Destroy(Object& target);
    // Queues it for `seconds` of scaled time from now.
    void Destroy(Object& target, float seconds);

    // --- Finding ---
    // The first active object with that name, or nullptr.
    GameObject* Find(std::string_view objectName) const;
    // The first active object with that tag, or nullptr.
    GameObject* FindWithTag(std::string_view tag) const;
    // Every active object with that tag.
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    // The first component of type T on an active object (or any, with includeInactive).
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& go : objects_) {
            if (go->IsDestroyPending() || (!includeInactive && !go->activeInHierarchy())) continue;
            if (T* t = go->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    // Every component of type T on active objects (or all, with includeInactive).
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const auto& go : objects_) {
            if (go->IsDestroyPending() || (!includeInactive && !go->activeInHierarchy())) continue;
            for (T* t : go->GetComponents<T>()) found.push_back(t);
        }
        return found;
    }
    // Every object of the scene, in creation order.
    const std::vector<std::shared_ptr<GameObject>>& objects() const { return objects_; }
    // Objects at the root of the hierarchy, in creation order.
    std::vector<GameObject*> RootObjects() const;

    // --- Systems ---
    // The scene's routines and timed calls; callers include "engine/time/RoutineScheduler.h"
    // and "engine/time/TimedCalls.h".
    RoutineScheduler& routines() { return *routines_; }
    TimedCalls& timedCalls() { return *timedCalls_; }
    // The scene's system of type T, made on first use.
    template <class T>
    T& System() {
        for (auto& [type, system] : systems_)
            if (type == std::type_index(typeid(T))) return static_cast<T&>(*system);
        auto made = std::make_unique<T>(*this);
        T& ref = *made;
        systems_.emplace_back(std::type_index(typeid(T)), std::move(made));
        return ref;
    }
    // The system of type T if it exists, else nullptr.
    template <class T>
    T* FindSystem() const {
        for (auto& [type, system] : systems_)
            if (type == std::type_index(typeid(T))) return static_cast<T*>(system.get());
        return nullptr;
    }

    // --- Frame phases, in the order Engine::Frame runs them ---
    void RunPendingStarts();
    void FixedUpdate();
    void StepSystemsFixed(float fixedDeltaTime);
    void Update();
    void StepTimers();
    void Animate(float deltaTime, float unscaledDeltaTime);
    void LateUpdate();
    void OnGUI();
    void FlushDestroys();

    // Grows whenever an object of the scene changes parent or something is queued for
    // destruction, so that systems which track components (physics bodies and colliders)
    // look again only then; switching off already tells them through OnDisable.
    std::uint64_t structureVersion() const { return structureVersion_; }
    // Grows whenever any transform of the scene changes, so that a system which mirrors
    // poses (physics) can tell at a glance that none moved since it last looked.
    std::uint64_t poseEpoch() const { return poseEpoch_; }

    // Application-wide events, sent to every component of an active object.
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationQuit();
    // Destroys every object now (scene unload or shutdown).
    void DestroyAll();

private:
    friend class GameObject;
    friend class Transform;
    friend class Component;

    struct TimedDestroy {
        std::weak_ptr<Object> target;
        double due;
    };

    struct Pose {
        Vector3 position;
        Quaternion rotation;
    };
    GameObject& NewObject(std::string objectName, Transform* parent);
    GameObject& InstantiateAt(const Prefab& prefab, Transform* parent, const Pose* worldPose);
    void QueueStart(Component& component) { pendingStarts_.push_back(component.weak_from_this()); }
    // The enable/disable steps of one component on activation changes.
    void Activate(Component& c);
    void Deactivate(Component& c);
    void DestroyNow(Object& target);
    void DestroyObjectTree(GameObject& go);
    void DestroyComponent(Component& c);
    template <class Fn>
    void ForEachLiveComponent(std::uint8_t pass, Fn&& fn);
    // Puts `go` on the lists of passes it newly takes part in, before the next pass starts.
    void JoinPasses(GameObject& go);
    void MergeJoiningObjects();

    Engine& engine_;
    std::string name_;
    int buildIndex_;
    std::vector<std::shared_ptr<GameObject>> objects_;
    // For each of the four frame passes, the objects with a component taking part in it, in
    // creation order, so that a pass walks only those; objects whose passes grow wait in
    // joiningObjects_ until the next pass begins (components added now start next frame).
    std::array<std::vector<GameObject*>, 5> passObjects_;
    std::vector<std::weak_ptr<Object>> joiningObjects_;
    std::uint64_t nextSequence_ = 0;
    int passesRunning_ = 0;
    std::vector<std::weak_ptr<Object>> pendingStarts_;
    std::vector<std::weak_ptr<Object>> startsScratch_;
    std::vector<std::weak_ptr<Object>> pendingDestroys_;
    std::vector<std::weak_ptr<Object>> destroysScratch_;
    std::vector<TimedDestroy> timedDestroys_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<TimedCalls> timedCalls_;
    std::vector<std::pair<std::type_index, std::unique_ptr<SceneSystem>>> systems_;
    std::uint64_t structureVersion_ = 0;
    std::uint64_t poseEpoch_ = 0;
    bool objectsErased_ = false;
    bool tearingDown_ = false;
    bool held_ = false;
};

}  // namespace engine
