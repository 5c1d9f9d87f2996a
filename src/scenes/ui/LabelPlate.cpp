#include "scenes/ui/LabelPlate.h"

#include <algorithm>
#include <cstddef>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/runtime/Engine.h"

namespace scenes {

namespace {

// Characters of a label's text as shown: UTF-8 continuation bytes and rich-text tags do not
// take room.
std::size_t ShownLength(const std::string& text) {
    std::size_t n = 0;
    bool tag = false;
    for (const char c : text) {
        if (c == '<') tag = true;
        if (!tag && (static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
        if (c == '>') tag = false;
    }
    return n;
}

}  // namespace

void LabelPlate::LateUpdate() {
    if (!label || !plate || !engine().drawing()) return;
    const bool shown = label->gameObject().activeInHierarchy() && !label->text.empty();
    if (plate->enabled() != shown) plate->SetEnabled(shown);
    if (!shown) return;
    const engine::Color text = label->color;
    plate->color = engine::TextLabel::OutlineFor(text).WithAlpha(alpha);
    const float line = label->fontSize;
    const float chars = static_cast<float>(std::max<std::size_t>(1, ShownLength(label->text)));
    plate->size = {line * (chars * charWidth + 2 * padX), line * (1 + 2 * padY + extraLines)};
    // Just behind the text as the camera sees it, lowered by half the extra lines.
    engine::Vector3 at =
        label->transform().position() - engine::Vector3(0, line * extraLines * 0.5f, 0);
    if (!camera_)
        if (engine::Camera* found = engine::Camera::main(scene())) camera_ = *found;
    if (camera_) at = at + camera_->transform().forward() * 0.05f;
    plate->transform().SetPosition(at);
}

}  // namespace scenes
