#pragma once

#include "engine/object/Component.h"
#include "engine/tween/ColorTarget.h"

namespace engine {

class GameObject;

// Fades, disables or lets pointers through a whole UI subtree at once (a screen fading in or
// out, a panel switched off under a popup). Groups nest: alphas multiply, and the subtree is
// interactable and blocks raycasts only while every enabled group on the way up says so. A
// disabled group counts for nothing. Alpha tweens drive it as a ColorTarget (the alpha of
// the colour is the group's alpha).
class CanvasGroup : public Component, public ColorTarget {
public:
    // 0..1, multiplied into everything drawn in the subtree.
    float alpha = 1;
    // When false, pointers pass through the subtree's graphics to what lies below.
    bool blocksRaycasts = true;

    // Whether buttons, fields and other selectables of the subtree react.
    bool interactable() const { return interactable_; }
    // Switches the subtree's selectables on or off (their tints follow at once).
    void SetInteractable(bool value);

    // True when no enabled group on the object or an ancestor turns interaction off.
    static bool AllowsInteraction(const GameObject& object);

    // White with the group's alpha, for alpha tweens.
    Color GetColor() const override { return {1, 1, 1, alpha}; }
    // Takes the alpha of the colour.
    void SetColor(Color value) override { alpha = value.a; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Re-tints every selectable of the subtree after a change of what the groups allow.
    void RefreshSelectables();

    bool interactable_ = true;
};

}  // namespace engine
