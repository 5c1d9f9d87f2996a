#include "engine/ui/UiRenderer.h"

#include "engine/object/GameObject.h"
#include "engine/render/UiPainter.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiPaintable.h"
#include "engine/ui/UiTree.h"

namespace engine {

namespace {

class PaintVisitor : public UiTree::Visitor {
public:
    explicit PaintVisitor(UiPainter& painter) : painter_(painter) {}

    void Enter(const UiTree::Node& node) override {
        for (const auto& c : node.object.components())
            if (auto* p = Paintable(*c)) p->Paint(painter_, node.space);
        if (Masks(node.object)) painter_.PushClip(node.space.ScreenBounds());
    }
    void Leave(const UiTree::Node& node) override {
        for (const auto& c : node.object.components())
            if (auto* p = Paintable(*c)) p->PaintOver(painter_, node.space);
        if (Masks(node.object)) painter_.PopClip();
    }

private:
    static UiPaintable* Paintable(Component& c) {
        if (!c.enabled() || c.IsDestroyPending()) return nullptr;
        return dynamic_cast<UiPaintable*>(&c);
    }
    static bool Masks(const GameObject& go) {
        const auto* mask = go.GetComponent<RectMask>();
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
