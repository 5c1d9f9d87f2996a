#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/ui/UiSpace.h"

namespace engine {

// Layout of a UI element inside its parent's rectangle, kept as a component beside the
// object's Transform. The anchors pick a region of the parent (0..1 per axis); the size
// delta is added to that region's size; the pivot (0..1 of the own rectangle) is placed
// at the anchors' pivot point plus the anchored position. The Transform still counts:
// its local position x, y adds to the anchored position, and its local scale and turn
// about z apply around the pivot — so tweens that move, scale or rotate a Transform work
// on UI elements too. A UI object without a RectTransform fills its parent.
class RectTransform : public Component {
public:
    // Lower-left anchor, 0..1 of the parent.
    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v) { anchorMin_ = v; }
    // Upper-right anchor, 0..1 of the parent.
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v) { anchorMax_ = v; }
    // Sets both anchors to one point of the parent.
    void SetAnchors(Vector2 min, Vector2 max) { anchorMin_ = min, anchorMax_ = max; }
    // The point of the own rectangle that anchoring places, 0..1.
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v) { pivot_ = v; }
    // Added to the size of the anchored region (the full size when both anchors meet).
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }
    // Offset of the pivot from the anchors' pivot point, in parent layout units.
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 v) { anchoredPosition_ = v; }
    // The Transform's local scale (tweens write it).
    Vector3 localScale() const;
    void SetLocalScale(Vector3 s);
    // Stretches over the whole parent with the given inset on every side.
    void Stretch(float inset = 0);
    // Anchors at one point of the parent with a fixed size.
    void Place(Vector2 anchor, Vector2 size, Vector2 position = {}, Vector2 pivot = {0.5f, 0.5f});

    // The element's rectangle inside a parent rectangle, in the parent's layout space.
    Rect LayoutIn(const Rect& parentRect) const;
    // The space of `object` inside its parent's space (a missing RectTransform fills it).
    static UiSpace ChildSpace(const UiSpace& parent, const GameObject& object);
    // The same with the object's RectTransform already at hand (nullptr: none).
    static UiSpace ChildSpace(const UiSpace& parent, const GameObject& object,
                              const RectTransform* rect);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    Vector2 anchoredPosition_{};
};

}  // namespace engine
