/*
 * Draws the UI by walking the tree with a visitor that paints an object's parts on entering it and
 * its over-paint on leaving, after the children. Drawing goes through a painter wrapper that fades
 * colours by the alpha set for the current object.
 */
#include "engine/ui/UiRenderer.h"

#include "engine/object/GameObject.h"
#include "engine/render/UiPainter.h"
#include "engine/ui/RectMask.h"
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
        UiQuad faded = quad;
        // Works on a copy, as the caller's quad is const: colour alpha 0.8 in a group at 0.5 is
        // drawn at 0.4.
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

class PaintVisitor : public UiTree::Visitor {
public:
    explicit PaintVisitor(UiPainter& painter) : painter_(painter) {}

    void Enter(const UiTree::Node& node) override {
        if (node.ui == nullptr) return;
        painter_.alpha = node.alpha;
        // Alpha 0 skips only the painting; the clip below is still pushed, so that it pairs with
        // the pop in Leave.
        if (node.alpha > 0)
            for (const UiRegistry::Paint& p : node.ui->paints)
                if (Live(p)) p.paintable->Paint(painter_, node.space);
        // Pushed after the object's own Paint, so its mask clips its children and its over-paint
        // but not its own graphics.
        if (Masks(*node.ui)) painter_.PushClip(node.space.ScreenBounds());
    }
    void Leave(const UiTree::Node& node) override {
        if (node.ui == nullptr) return;
        // Set again because the children's visits have changed it since Enter.
        painter_.alpha = node.alpha;
        if (node.alpha > 0)
            for (const UiRegistry::Paint& p : node.ui->paints)
                if (Live(p)) p.paintable->PaintOver(painter_, node.space);
        if (Masks(*node.ui)) painter_.PopClip();
    }

private:
    // Must pass before `paintable` is used: that is a plain pointer, and only the owner's Ref
    // tells whether it still points at something.
    static bool Live(const UiRegistry::Paint& p) {
        const Component* c = p.owner.Get();
        return c != nullptr && c->enabled() && !c->IsDestroyPending();
    }
    // Enter and Leave both ask this, so the mask's state must not change between them or pushes
    // and pops fall out of balance.
    static bool Masks(const UiRegistry::Node& ui) {
        const RectMask* mask = ui.mask.Get();
        return mask != nullptr && mask->enabled();
    }
    GroupPainter painter_;
};

}  // namespace

void UiRenderer::Draw(const Scene& scene, UiPainter& painter) {
    PaintVisitor visitor(painter);
    UiTree::Walk(scene, visitor);
}

}  // namespace engine
