#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

namespace scenes {

// Shows a settings switch that is off by its colour as well as by its picture: while the
// switch's icon shows its "off" picture, the round face behind it turns a muted grey. The
// settings screen itself only swaps the picture.
class SwitchTint : public engine::Component {
public:
    engine::Ref<engine::Image> icon, face;
    std::shared_ptr<const engine::Sprite> offSprite;
    engine::Color onColor{}, offColor{};

    // Whether the switch shows off now.
    bool showsOff() const;

protected:
    void LateUpdate() override;
};

}  // namespace scenes
