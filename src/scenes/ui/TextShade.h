#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Text;
}

namespace scenes {

// Keeps a title's soft shade saying what the title says, for titles whose text the game
// rewrites (the main screen's "Level N").
class TextShade : public engine::Component {
public:
    engine::Ref<engine::Text> title, shade;

protected:
    void LateUpdate() override;
};

}  // namespace scenes
