#pragma once

#include <cmath>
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
    // An outline around the glyphs, so the text reads on any ground: its width in the font's
    // distance units (0 none, 0.15-0.3 reads well) and its opacity. Its colour follows the
    // text's (see OutlineFor).
    float outlineWidth = 0;
    float outlineAlpha = 0.85f;

    // The outline for a text colour: near-black behind light text, white behind dark text,
    // whichever contrasts more, so text and outline differ by at least 4.5:1.
    static Color OutlineFor(Color text) {
        auto linear = [](float c) {
            return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
        };
        const float luminance =
            0.2126f * linear(text.r) + 0.7152f * linear(text.g) + 0.0722f * linear(text.b);
        return luminance > 0.179f ? Color(0.06f, 0.05f, 0.08f) : Color::white();
    }
};

}  // namespace engine
