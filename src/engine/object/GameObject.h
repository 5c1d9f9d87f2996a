#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace engine {

class Scene;

// A named thing in a scene: a transform plus components, with a tag, a layer and its own
// active flag. Made by Scene::CreateGameObject or Instantiate; owned by its scene.
class GameObject : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    // Layer index 0..31 (see Layers for names; 5 is "UI").
    int layer = 0;

    Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }

    // The object's own active flag.
    bool activeSelf() const { return activeSelf_; }
    // Active itself and under active ancestors.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activates or deactivates; children follow through activeInHierarchy.
    void SetActive(bool value);
    bool CompareTag(std::string_view t) const { return tag == t; }

    // Adds a component; on an active object it wakes and enables at once, and gets Start
    // before its first Update.
    template <class T, class... Args>
    requires std::derived_from<T, Component> T& AddComponent(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *component;
        component->framePasses_ = FramePassesOf<T>();
        Attach(component);
        return ref;
    }

    // The first component of type T (including derived types), or nullptr.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->IsDestroyPending())
                return t;
        return nullptr;
    }
    // Every component of type T on this object.
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->IsDestroyPending())
                found.push_back(t);
        return found;
    }
    // The first T on this object or its descendants (depth first), or nullptr.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (std::size_t i = 0; i < transform_->childCount(); ++i)
            if (T* t = transform_->GetChild(i).gameObject().template GetComponentInChildren<T>(
                    includeInactive))
                return t;
        return nullptr;
    }
    // Every T on this object and its descendants, depth first.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }
    // The first T on this object or its ancestors, or nullptr.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = transform_; t != nullptr; t = t->parent())
            if (T* c = t->gameObject().template GetComponent<T>()) return c;
        return nullptr;
    }

    // All components, transform first.
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    friend class Transform;
    friend class Component;

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->IsDestroyPending())
                found.push_back(t);
        for (std::size_t i = 0; i < transform_->childCount(); ++i)
            transform_->GetChild(i).gameObject().template CollectInChildren<T>(found,
                                                                               includeInactive);
    }
    // The frame passes T overrides a step for. Naming &T::Update finds Component's own
    // (protected, reachable as a friend) exactly when T keeps it; an override anywhere below
    // Component has another type or is out of reach.
    template <class T>
    static constexpr std::uint8_t FramePassesOf() {
        using Step = void (Component::*)();
        std::uint8_t passes = 0;
        if (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), Step>; })
            passes |= kFixedUpdatePass;
        if (!requires { requires std::is_same_v<decltype(&T::Update), Step>; }) {
            if constexpr (requires { requires T::kUpdateOnlyWhenDrawn; })
                passes |= kDrawnUpdatePass;
            else
                passes |= kUpdatePass;
        }
        if (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Step>; })
            passes |= kLateUpdatePass;
        if (!requires { requires std::is_same_v<decltype(&T::OnGUI), Step>; }) passes |= kGuiPass;
        return passes;
    }
    void Attach(std::shared_ptr<Component> component);
    // Recomputes activeInHierarchy for this subtree and runs the enable/disable steps.
    void RefreshActive();
    bool ComputeActive() const;

    Scene* scene_;  // the owner; outlives its objects
    Transform* transform_ = nullptr;
    std::vector<std::shared_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    // The passes any component ever attached takes part in, so that a pass skips the object
    // without looking at its components.
    std::uint8_t framePasses_ = 0;
    std::uint8_t listedPasses_ = 0;  // the passes whose lists in the scene hold this object
    std::uint64_t sequence_ = 0;     // creation order within the scene
    // True while a template is being built under this root: the subtree counts as
    // inactive so that nothing wakes before the whole copy exists.
    bool building_ = false;
};

}  // namespace engine
