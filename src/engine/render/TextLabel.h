#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/render/UiPainter.h"

namespace engine {

// Text in the world (name tags over runners, the percentage over a house), centred on its
// object and turned to face the camera.
class TextLabel : public Component {
public:
    // UTF-8; "\n" breaks lines.
    std::string text;
    Color color = Color::white();
    // Height of one line in world units, before the transform's scale.
    float fontSize = 0.5f;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
    // Turns the text towards the camera; off, it lies in the object's x/y plane.
    bool faceCamera = true;
    // Reads <color=#rrggbb>, <b> and <size=N> tags (see RichText).
    bool richText = false;
    // A dark outline around the glyphs, so light text reads on any ground: its width in the
    // font's distance units (0 none, 0.15-0.3 reads well) and its opacity.
    float outlineWidth = 0;
    float outlineAlpha = 0.85f;
};

}  // namespace engine
