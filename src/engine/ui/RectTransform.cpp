/*
 * Works out where an element lies inside its parent. LayoutIn turns anchors, pivot, size and
 * offsets into a rectangle in the parent's layout space, and ChildSpace combines the object's
 * scale and turn with the parent's matrix. Neither result is cached, so a changed value takes
 * effect the next time the space is computed, going from parent to child.
 */
#include "engine/ui/RectTransform.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/UiRegistry.h"

namespace engine {

Vector3 RectTransform::localScale() const { return transform().localScale(); }
void RectTransform::SetLocalScale(Vector3 s) { transform().SetLocalScale(s); }

void RectTransform::Stretch(float inset) {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    // The inset counts once for each side: with a centred pivot, 10 in a parent 200 wide gives x
    // 10 and width 180.
    sizeDelta_ = {-2 * inset, -2 * inset};
    anchoredPosition_ = {};
}

void RectTransform::Place(Vector2 anchor, Vector2 size, Vector2 position, Vector2 pivot) {
    anchorMin_ = anchorMax_ = anchor;
    sizeDelta_ = size;
    anchoredPosition_ = position;
    pivot_ = pivot;
}

Rect RectTransform::LayoutIn(const Rect& p) const {
    const Vector2 a0{p.x + anchorMin_.x * p.width, p.y + anchorMin_.y * p.height};
    const Vector2 a1{p.x + anchorMax_.x * p.width, p.y + anchorMax_.y * p.height};
    const Vector2 size = (a1 - a0) + sizeDelta_;
    const Vector3 local = transform().localPosition();
    // The pivot's share of the anchored region gives the base point, then both offsets are added.
    // In a parent 400 wide with both anchors at 0.5, position 20 puts the pivot at 220; a width of
    // 100 then starts at 170 for pivot 0.5, or at 220 for pivot 0.
    const Vector2 pivotPoint{a0.x + (a1.x - a0.x) * pivot_.x + anchoredPosition_.x + local.x,
                             a0.y + (a1.y - a0.y) * pivot_.y + anchoredPosition_.y + local.y};
    return {pivotPoint.x - size.x * pivot_.x, pivotPoint.y - size.y * pivot_.y, size.x, size.y};
}

void RectTransform::Awake() { UiRegistry::Of(scene()).Add(*this); }
void RectTransform::OnDestroy() { UiRegistry::RemoveFromScene(*this); }

UiSpace RectTransform::ChildSpace(const UiSpace& parent, const GameObject& object) {
    return ChildSpace(parent, object, object.GetComponent<RectTransform>());
}

UiSpace RectTransform::ChildSpace(const UiSpace& parent, const GameObject& object,
                                  const RectTransform* rt) {
    const Transform& t = object.transform();
    UiSpace space;
    Vector2 pivotPoint;
    if (rt != nullptr) {
        space.rect = rt->LayoutIn(parent.rect);
        pivotPoint = {space.rect.x + space.rect.width * rt->pivot_.x,
                      space.rect.y + space.rect.height * rt->pivot_.y};
    } else {
        const Vector3 local = t.localPosition();
        // Without a RectTransform the element takes the parent's size, shifted by its local
        // position, and scales and turns about its centre.
        space.rect = {parent.rect.x + local.x, parent.rect.y + local.y, parent.rect.width,
                      parent.rect.height};
        pivotPoint = space.rect.center();
    }
    const Vector3 s = t.localScale();
    const Quaternion q = t.localRotation();
    const bool turned = q.x != 0 || q.y != 0 || q.z != 0;
    if (!turned && s.x == 1 && s.y == 1) {
        space.toScreen = parent.toScreen;  // the common case: no own scale or turn
        return space;
    }
    // Read from right to left: the pivot moves to the origin, the scale and then the turn apply,
    // and the pivot moves back. The rectangle stays as laid out; only toScreen carries scale and
    // turn, and having the parent's matrix on the left passes them on to descendants.
    Affine2 local = Affine2::Translate(pivotPoint);
    if (turned) local = local * Affine2::Rotate(t.localEulerAngles().z);
    local = local * Affine2::Scale({s.x, s.y}) * Affine2::Translate(-pivotPoint);
    space.toScreen = parent.toScreen * local;
    return space;
}

}  // namespace engine
