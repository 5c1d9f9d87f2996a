#pragma once

#include <optional>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/UiRegistry.h"
#include "engine/ui/UiSpace.h"

namespace engine {

class Canvas;
class GameObject;
class Scene;

// Walks the UI: every root canvas in drawing order (sortingOrder, then wake order), then its
// active objects in hierarchy order (parents before children), with each object's space,
// the clip that applies and what its canvas groups say. A nested canvas that is switched
// off hides its subtree.
class UiTree {
public:
    // One object reached by the walk.
    struct Node {
        GameObject& object;
        const UiSpace& space;
        // Screen clip of this object's content, or nullptr for none.
        const Rect* clip;
        // Sorting order of the canvas the object is drawn with.
        int sortingOrder;
        // The object's registered UI parts, or nullptr.
        const UiRegistry::Node* ui;
        // Product of the alphas of the enabled canvas groups on the object and above it.
        float alpha = 1;
        // False when a canvas group on the object or above it turned pointers off.
        bool blocksRaycasts = true;
    };
    // Receives the walk: Enter before an object's children, Leave after them.
    class Visitor {
    public:
        virtual ~Visitor() = default;
        // Before the children.
        virtual void Enter(const Node& node) = 0;
        // After the children.
        virtual void Leave(const Node& /*node*/) {}
    };

    // Active root canvases (not under another canvas), lowest sortingOrder first.
    static std::vector<Canvas*> RootCanvases(const Scene& scene);
    // Walks every root canvas of the scene.
    static void Walk(const Scene& scene, Visitor& visitor);
    // The space of an object under a canvas, or nothing when no canvas holds it.
    static std::optional<UiSpace> SpaceOf(const GameObject& object);
    // The intersection of two rectangles (empty when they do not meet).
    static Rect Intersect(const Rect& a, const Rect& b);
};

}  // namespace engine
