#include "engine/ui/UiRenderer.h"

#include "engine/object/GameObject.h"
#include "engine/render/UiPainter.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiPaintable.h"
#include "engine/ui/UiRegistry.h"
#include "engine/ui/UiTree.h"

namespace engine {

namespace {

class PaintVisitor : public UiTree::Visitor {
public:
    explicit PaintVisitor(UiPainter& painter) : painter_(painter) {}

    void Enter(const UiTree::Node& node) override {
        if (node.ui == nullptr) return;
        for (const UiRegistry::Paint& p : node.ui->paints)
            if (Live(p)) p.paintable->Paint(painter_, node.space);
        if (Masks(*node.ui)) painter_.PushClip(node.space.ScreenBounds());
    }
    void Leave(const UiTree::Node& node) override {
        if (node.ui == nullptr) return;
        for (const UiRegistry::Paint& p : node.ui->paints)
            if (Live(p)) p.paintable->PaintOver(painter_, node.space);
        if (Masks(*node.ui)) painter_.PopClip();
    }

private:
    static bool Live(const UiRegistry::Paint& p) {
        const Component* c = p.owner.Get();
        return c != nullptr && c->enabled() && !c->IsDestroyPending();
    }
    static bool Masks(const UiRegistry::Node& ui) {
        const RectMask* mask = ui.mask.Get();
        return mask != nullptr && mask->enabled();
    }
    UiPainter& painter_;
};

}  // namespace

void UiRenderer::Draw(const Scene& scene, UiPainter& painter) {
    PaintVisitor visitor(painter);
    UiTree::Walk(scene, visitor);
}

}  // namespace engine
