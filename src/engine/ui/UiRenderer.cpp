/*
 * Paints a scene's UI by walking its canvases with a visitor that calls each registered paintable
 * before and after the object's children. The drawing goes through a wrapper painter that holds
 * one current alpha, which the visitor sets from the node before it paints. Mask clips are pushed
 * on entering a node and popped on leaving it, so they nest with the hierarchy. The focused
 * element is picked once, before the walk, and its ring is drawn as the walk leaves that element.
 */
#include "engine/ui/UiRenderer.h"

#include <algorithm>
#include <optional>

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/render/UiPainter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiPaintable.h"
#include "engine/ui/UiRegistry.h"
#include "engine/ui/UiTree.h"

namespace engine {

namespace {

// Passes drawing on with the alpha of the canvas groups multiplied in, so that every
// paintable (custom ones too) fades with its group.
class GroupPainter : public UiPainter {
public:
    explicit GroupPainter(UiPainter& inner) : inner_(inner) {}
    float alpha = 1;

    void DrawQuad(const UiQuad& quad) override {
        if (alpha >= 1) return inner_.DrawQuad(quad);
        // The caller's quad is const, so a copy is faded: a colour alpha of 0.8 under a group
        // alpha of 0.5 is drawn at 0.4.
        UiQuad faded = quad;
        faded.color.a *= alpha;
        inner_.DrawQuad(faded);
    }
    void DrawText(const UiText& text) override {
        if (alpha >= 1) return inner_.DrawText(text);
        UiText faded = text;
        faded.color.a *= alpha;
        inner_.DrawText(faded);
    }
    Vector2 MeasureText(std::string_view text, float fontSize) override {
        return inner_.MeasureText(text, fontSize);
    }
    void PushClip(const Rect& rect) override { inner_.PushClip(rect); }
    void PopClip() override { inner_.PopClip(); }

private:
    UiPainter& inner_;
};

// The ring round the keyboard focus, drawn right after the focused element and its children,
// so whatever lies over the element covers the ring too.
void PaintFocusRing(UiPainter& painter, const EventSystem& events, const Selectable& focus,
                    const UiSpace& own) {
    const GameObject* frame = focus.focusFrame ? focus.focusFrame.Get() : &focus.gameObject();
    // Stays empty when the frame is the element itself or when no canvas holds the frame; the ring
    // then goes round the element's own space.
    const std::optional<UiSpace> framed =
        frame != &focus.gameObject() ? UiTree::SpaceOf(*frame) : std::nullopt;
    const UiSpace& space = framed ? *framed : own;
    const float scale = space.PixelScale();
    const float width = events.focusRingWidth * scale;
    const float out = events.focusRingGap * scale + width;
    const Rect r = space.ScreenRectUnrotated();
    float radius = 0;
    // The rounding of what shows: the frame's image, else the graphic that shows the state.
    const Image* image = frame->GetComponent<Image>();
    if (!framed && focus.targetGraphic)
        if (const auto* tint = dynamic_cast<const Image*>(focus.targetGraphic.Get())) image = tint;
    // Capped at half the shorter side: a 200 by 60 pixel rectangle gets at most 30.
    if (image != nullptr)
        radius = std::min(image->cornerRadius * scale, std::min(r.width, r.height) * 0.5f);
    // The first quad is a wider band under the ring. With scale 2, ring width 3 and gap 2, width
    // is 6, out is 10 and edge is 3, so this band grows the rectangle by 13 with an outline of 12,
    // and the ring drawn over it grows it by 10 with an outline of 6.
    const float edge = std::max(1.0f, scale * 1.5f);
    UiQuad ring;
    ring.rect = {r.x - out - edge, r.y - out - edge, r.width + 2 * (out + edge),
                 r.height + 2 * (out + edge)};
    // The radius grows as much as the rectangle does, so the curve keeps its distance from the
    // element's corner; square corners stay square.
    ring.cornerRadius = radius > 0 ? radius + out + edge : 0;
    ring.outlineWidth = width + 2 * edge;
    ring.color = events.focusRingEdge;
    painter.DrawQuad(ring);
    ring.rect = {r.x - out, r.y - out, r.width + 2 * out, r.height + 2 * out};
    ring.cornerRadius = radius > 0 ? radius + out : 0;
    ring.outlineWidth = width;
    ring.color = events.focusRingColor;
    painter.DrawQuad(ring);
}

class PaintVisitor : public UiTree::Visitor {
public:
    PaintVisitor(UiPainter& painter, const EventSystem* events) : painter_(painter) {
        if (events != nullptr && events->focusVisible())
            if (GameObject* selected = events->selected())
                for (const auto& c : selected->components())
                    if (auto* s = dynamic_cast<const Selectable*>(c.get());
                        s != nullptr && s->IsInteractable()) {
                        // Set together with focus_, so a non-null focus_ is enough for Leave to
                        // use both.
                        events_ = events;
                        focus_ = s;
                        break;
                    }
    }

    void Enter(const UiTree::Node& node) override {
        if (node.ui == nullptr) return;
        painter_.alpha = node.alpha;
        if (node.alpha > 0)
            for (const UiRegistry::Paint& p : node.ui->paints)
                if (Live(p)) p.paintable->Paint(painter_, node.space);
        // Pushed after the object's own Paint, which its mask therefore does not clip, and even at
        // alpha 0, because Leave pops whatever the alpha.
        if (Masks(*node.ui)) painter_.PushClip(node.space.ScreenBounds());
    }
    void Leave(const UiTree::Node& node) override {
        if (node.ui == nullptr) return;
        // The children have left their own alpha in the shared painter, so it is set again.
        painter_.alpha = node.alpha;
        if (node.alpha > 0)
            for (const UiRegistry::Paint& p : node.ui->paints)
                if (Live(p)) p.paintable->PaintOver(painter_, node.space);
        if (Masks(*node.ui)) painter_.PopClip();
        // Comes after PopClip, so the element's own mask does not cut off a ring that lies outside
        // its rectangle.
        if (focus_ != nullptr && &node.object == &focus_->gameObject() && node.alpha > 0)
            PaintFocusRing(painter_, *events_, *focus_, node.space);
    }

private:
    static bool Live(const UiRegistry::Paint& p) {
        // The owner is checked first because the raw paintable pointer may be used only while its
        // owner exists.
        const Component* c = p.owner.Get();
        return c != nullptr && c->enabled() && !c->IsDestroyPending();
    }
    static bool Masks(const UiRegistry::Node& ui) {
        const RectMask* mask = ui.mask.Get();
        return mask != nullptr && mask->enabled();
    }
    GroupPainter painter_;
    const EventSystem* events_ = nullptr;
    const Selectable* focus_ = nullptr;
};

}  // namespace

void UiRenderer::Draw(const Scene& scene, UiPainter& painter) {
    const auto* registry = scene.FindSystem<UiRegistry>();
    const auto* events =
        registry != nullptr ? dynamic_cast<const EventSystem*>(registry->focusOwner()) : nullptr;
    // Without a registry or an active event system the visitor gets nullptr and paints no ring.
    PaintVisitor visitor(painter,
                         events != nullptr && events->isActiveAndEnabled() ? events : nullptr);
    UiTree::Walk(scene, visitor);
}

}  // namespace engine
