#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/SceneSystem.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Component;
class GameObject;
class Graphic;
class PointerRaycaster;
class RectMask;
class RectTransform;
class Scene;
class UiPaintable;

// The scene's index of UI components by object, so that the UI pass and pointer raycasts
// find an object's layout, mask and painted parts without searching its components. UI
// components add themselves when they wake and leave when they are destroyed; a custom
// UiPaintable component does the same with Add(owner, paintable, nullptr).
class UiRegistry : public SceneSystem {
public:
    // Something painted on an object.
    struct Paint {
        Ref<Component> owner;
        UiPaintable* paintable = nullptr;  // the owner, seen as painted (valid while owner is)
        Graphic* graphic = nullptr;        // the owner as a raycast target, if it is a Graphic
    };
    // The UI parts of one object.
    struct Node {
        Ref<RectTransform> rect;
        Ref<RectMask> mask;
        Ref<Canvas> canvas;
        Ref<CanvasGroup> group;
        std::vector<Paint> paints;  // in the order they woke
    };

    // Made by Scene::System.
    explicit UiRegistry(Scene& /*scene*/) {}
    // The scene's registry (made on first use).
    static UiRegistry& Of(Scene& scene);

    // Adds a layout, a mask, a canvas, or something painted.
    void Add(RectTransform& rect);
    void Add(RectMask& mask);
    void Add(Canvas& canvas);
    void Add(CanvasGroup& group);
    void Add(Component& owner, UiPaintable& paintable, Graphic* graphic);
    // Adds a world raycaster the event system asks after the UI.
    void AddRaycaster(Component& owner, PointerRaycaster& raycaster);
    // Forgets a component of any of the kinds above.
    void Remove(Component& component);
    // Removes `component` from the registry of its scene, if that registry exists.
    static void RemoveFromScene(Component& component);

    // The object's UI parts, or nullptr when it has none.
    const Node* Find(const GameObject& object) const;
    // A registered canvas and when it woke (its place among canvases of equal order).
    struct CanvasEntry {
        Ref<Canvas> canvas;
        std::uint64_t wakeOrder = 0;
    };
    // Every registered canvas (some may be gone or off), by ascending sortingOrder and, for
    // equal orders, in the order they woke. Sorted in place, so it costs nothing per frame.
    std::span<const CanvasEntry> SortedCanvases() const;
    // A registered world raycaster.
    struct Raycaster {
        Ref<Component> owner;
        PointerRaycaster* raycaster = nullptr;  // the owner, seen as a raycaster
    };
    // Every registered world raycaster, in the order they woke.
    std::span<const Raycaster> raycasters() const { return raycasters_; }
    // The event system whose focus ring the UI pass draws (the latest one that woke).
    void SetFocusOwner(Component& eventSystem) { focusOwner_ = Ref<Component>(eventSystem); }
    // That event system, or nullptr.
    Component* focusOwner() const { return focusOwner_.Get(); }

private:
    Node& NodeOf(Component& c);
    // Keys are only looked up, never followed; nodes are dropped when their last part leaves.
    std::unordered_map<const GameObject*, Node> nodes_;
    mutable std::vector<CanvasEntry> canvases_;  // kept sorted lazily
    std::uint64_t wakes_ = 0;
    std::vector<Raycaster> raycasters_;
    Ref<Component> focusOwner_;
};

}  // namespace engine
