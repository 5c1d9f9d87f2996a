#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Prefab.h"
#include "engine/render/Sprite.h"

namespace scenes {

// A burst of small pictures for the UI: on its first frame its children fly out from the
// centre while they fade, and the burst removes itself once they are gone.
class UiBurst : public engine::Component {
public:
    // Distance the pieces fly, in canvas units.
    float reach = 160;
    float seconds = 0.7f;

    // A template of `count` pieces of `sprite` in `color`, `size` units each.
    static engine::Prefab Template(const char* name, std::shared_ptr<const engine::Sprite> sprite,
                                   engine::Color color, int count, float size, float reach);

protected:
    void Start() override;
};

}  // namespace scenes
